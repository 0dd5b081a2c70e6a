#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace modes {

class BoardPlayer;

// A group of trap cells that one pawn may claim: other pawns stopping on it pay the owner or
// take its blast. The owner is stored as "BoardHazard" + n (its colour number) and
// "BoardHazard" + n + "Trap" (its pawn's name), n counted from 1.
class TrapGroupScript : public engine::Component {
public:
    int Number = 1;
    std::string KeyName;  // the owning pawn's name, empty while free
    engine::ObjectRef PlayerObject;
    int OwnerColor = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> Marks;  // the cells' owner marks

    // Reads the stored owner; a colour number out of the palette or a name that is no pawn in
    // play leaves the group free.
    void Restore();
    bool IsOwned() const { return !KeyName.empty(); }
    void SetHazard(BoardPlayer& owner, int colorCount);
    BoardPlayer* Owner() const;

private:
    void ShowOwner();
};

}  // namespace modes
