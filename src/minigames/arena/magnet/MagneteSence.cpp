/*
 * Passes what the magnet picks up or loses on to its owner's flags, doing nothing without a valid
 * owner; Pucks is cleared separately, through Forget.
 */
#include "minigames/arena/magnet/MagneteSence.h"

#include <algorithm>

#include "minigames/arena/magnet/MagnetPlayer.h"

namespace minigames {

void MagneteSence::SetBall() {
    if (MagnetPlayer.IsValid()) {
        MagnetPlayer->IsHaveBall = true;
    }
}

void MagneteSence::SetBomb() {
    if (MagnetPlayer.IsValid()) {
        MagnetPlayer->RandomeHomeTransform();
        MagnetPlayer->IsHaveBomb = true;
    }
}

void MagneteSence::RemoveBall() {
    if (!MagnetPlayer.IsValid()) {
        return;
    }
    MagnetPlayer->ResetCollider();
    MagnetPlayer->IsHaveBall = false;
    MagnetPlayer->Puck = engine::ObjectRef();
    MagnetPlayer->IsHaveBomb = false;
}

// Dead references go along with the item, since IsFree counts entries and a stale one would keep
// the magnet occupied.
void MagneteSence::Forget(const engine::GameObject& item) {
    std::erase_if(Pucks,
                  [&](const engine::ObjectRef& held) { return !held.IsValid() || held.Get() == &item; });
}

}  // namespace minigames
