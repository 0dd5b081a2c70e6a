/*
 * Turns the first hand-back into a point returned to the spawner: PointName goes into AddName
 * before PreSpawn and the matching add call run.
 */
#include "minigames/common/SpawnedItem.h"

#include "minigames/common/SpawnPointSpawner.h"

namespace minigames {

bool SpawnedItem::HandBack() {
    if (handedBack_) {
        return false;
    }
    handedBack_ = true;
    if (SpawnPointSpawner* spawner = Spawner.Get()) {
        spawner->AddName = PointName;
        spawner->PreSpawn();
        if (RaisedCount) {
            spawner->AddPointRocket();
        } else {
            spawner->AddPoint();
        }
    }
    return true;
}

}  // namespace minigames
