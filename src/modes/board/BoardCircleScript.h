#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace modes {

// One cell of the board: its tag says what it does when a walk ends on it, `NextTarget` where
// a bot goes on from it, and `IsReady` whether the chest stands on it now.
class BoardCircleScript : public engine::Component {
public:
    static constexpr float kFlashTime = 0.15f;

    int Index = 0;  // its number in the map
    std::string CellTag;
    std::vector<engine::Ref<BoardCircleScript>> NextTarget;
    bool IsStatic = false;
    bool IsReady = false;
    // The pawn that counted the cell last; that pawn never counts it again until another does.
    std::string CountedBy;
    int TrapGroup = -1;    // index of its trap group on the map, -1 for other cells
    engine::ObjectRef SR;  // the flash, shown for a moment
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr MySound;

    // The flash and step sound of a counted step (a static cell stays still and silent).
    void ChangeColor();
    void FlashOff();
};

}  // namespace modes
