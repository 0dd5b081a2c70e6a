#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class SpawnPointSpawner;

// An item a spawner placed at one of its points. Handing it back returns the point, and lowers
// the spawner's weapon count when the item raised it, so a supply never stalls on an item that
// went without saying so. However many contacts remove an item in one step, it is handed back once.
class SpawnedItem : public engine::Component {
public:
    std::string PointName;
    engine::Ref<SpawnPointSpawner> Spawner;
    bool RaisedCount = false;  // set by the spawner that counted it as a weapon item

    // False when the item was already handed back.
    bool HandBack();
    bool IsHandedBack() const { return handedBack_; }

private:
    bool handedBack_ = false;
};

}  // namespace minigames
