#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace modes {

class BoardPlayer;
class CamMove;

// What a pawn does with the bonus it takes from its bag at the start of its turn: the launcher,
// heal, shield, bomb car, teleport, air attack and rocket flight. Each switches the bag buttons
// off and, when it is over, shows the turn's die again, so the turn goes on with a roll.
class BoardPlayerBonus : public engine::Component {
public:
    // The pawn's running action (BoardPlayer::bonusCount).
    static constexpr int kNone = 0;
    static constexpr int kFlight = 1;
    static constexpr int kBombCar = 2;
    static constexpr int kLauncher = 3;

    static constexpr float kFlightTime = 5.0f;
    static constexpr float kFlightSpeed = 5.0f;
    static constexpr float kSpeedAfterFlight = 3.0f;
    static constexpr float kCarTime = 6.0f;
    static constexpr float kBeepEvery = 0.3f;
    static constexpr float kBeepRise = 0.05f;
    static constexpr float kCarPitchAfter = 1.1f;
    static constexpr float kBackDelay = 1.5f;
    static constexpr float kShieldBack = 2.0f;
    static constexpr float kBotShotDelay = 1.0f;

    float BonusTime = 0.0f;
    float BombSoundTimer = 0.0f;
    engine::Ref<BoardPlayer> Player;
    engine::Ref<modes::CamMove> CamMove;
    engine::ObjectRef BodyPlayer;
    engine::ObjectRef RocketPlayer;
    engine::ObjectRef RocketLauncher;
    engine::ObjectRef BulletTransform;
    engine::ObjectRef ShieldObject;
    engine::ObjectRef BombCarTransform;
    engine::ObjectRef TeleportSpawnPoint;
    engine::ObjectRef CarTarget;
    engine::Template BulletPrefab;
    engine::Template BombCarPrefab;
    engine::Template ExplosionCarPrefab;
    engine::Template TeleportTarget;
    engine::Template AirBombTarget;
    engine::Template Smoke;
    engine::Template HealthEffect;
    engine::Ref<engine::AudioSource> BombSource;
    engine::Ref<engine::AudioSource> OtherSource;
    engine::AudioClipPtr ShieldOn;
    engine::AudioClipPtr ShieldOff;
    engine::AudioClipPtr BombTimerSound;
    engine::AudioClipPtr HealthSound;
    engine::AudioClipPtr RocketStart;
    engine::AudioClipPtr RocketStop;

    void Update() override;
    void OnDestroy() override;

    void ActivateLauncher();
    void ActivateHealth();
    void ActivateShield();
    void DeactivateShield();
    void ActivateBombCar();
    void DeactiveteBombCar();
    void ActivateTeleport();
    void ActivateAirBomb();
    void DeactivateAirBomb();
    void ActivateRocket();
    void DeactiveteRocket();
    // A flight that crosses a chest the pawn can buy a cup from ends there, with no die after.
    void LandOnChest();
    void ShotAI();
    void ReturnCube();
    void ReturnCamera();

private:
    void AimLauncher();
    void Fire();
    void CountDownCar();
    void Fly();
    void Land();
    void BagOff();
    void Puff(glm::vec3 at);
    void Play(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip);
    engine::GameObject* Spawn(const engine::Template& from, const engine::ObjectRef& spot);

    bool botAimed_ = false;
};

}  // namespace modes
