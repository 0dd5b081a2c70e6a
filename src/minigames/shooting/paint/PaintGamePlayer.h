#pragma once

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/shooting/paint/PaintTuning.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// A seat's paint gun. It holds five balls and regains one every 1.3 s while it holds four or
// fewer; a shot, only while the round runs and with a ball left, takes a ball from the seat's pool
// at the gun point and launches it. A person fires with the seat's button; a bot fires on its own
// timer, 0.5 to 3.5 s after its last attempt, wherever the gun faces at that moment.
class PaintGamePlayer : public engine::Component {
public:
    int MyID = 0;
    std::string Tag;  // the pool of this seat's paint balls
    engine::ObjectRef ShootTransform;
    int BulletCount = kPaint.magazine;
    float ReloadTimer = 0.0f;
    std::array<engine::ObjectRef, kPaint.magazine> Bullets;  // the balls left, shown by the gun
    bool IsMove = false;
    bool IsAiPlayer = false;
    float NeedTiemr = 0.0f;
    engine::AudioClipPtr ShootSound;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<shell::ObjectPoller> objectPooler;

    void Start() override;
    void Update() override;

    void PlayerButtonDown();
    void PlayerButtonDownAI();
    void UpdateBullets();

private:
    void Shoot();
};

}  // namespace minigames
