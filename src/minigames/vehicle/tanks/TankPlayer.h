#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/vehicle/tanks/TankBotPilot.h"
#include "shell/seats/Seats.h"

namespace shell {
class RoundController;
}  // namespace shell

namespace minigames {

class TankRound;

// One seat's tank on one button. Released, it turns in place; held, it stops turning and after a
// moment drives straight ahead; each click (the release) fires a shell and reverses the turn. It
// holds five shells and reloads one every 1.5 s. A bonus box gives one of three bonuses for 10 s:
// shrink, the laser (shots that cost no shell) or the shield. A bot works the same tank through
// the same calls from three sensor rays and two timers, or, where that would wander for ever, from
// a pilot that drives at a goal (TankBotPilot). A shell's hit destroys the tank; what follows is
// the round's (TankRound).
class TankPlayer : public engine::Component {
public:
    enum class Bonus { None = 0, Shrink = 1, Laser = 2, Shield = 3 };

    // Scene data.
    int Seat = 0;
    bool IsAiPlayer = false;
    bool IsMove = false;
    bool IsFlagGame = false;
    engine::Ref<engine::Component> Round;  // the controller of the mode, a TankRound
    engine::Template MyBoolet;             // the shell of the seat's model
    engine::Template LaserBullet;
    engine::Template Wreck;
    engine::Template BigExplosion;
    engine::Template SpawnAnimation;
    engine::Template StarEffect;
    engine::ObjectRef Shield;
    engine::ObjectRef TankHead;
    engine::ObjectRef LaserHead;
    engine::ObjectRef MyFlag;  // the enemy flag, shown while carried
    engine::ObjectRef MyLght;  // the team light of the flag mode
    // Capture the flag: where a bot heads, the enemy flag and, carrying it, its own base; the
    // side's own flag, which it defends.
    engine::ObjectRef EnemyFlag;
    engine::ObjectRef OwnBase;
    engine::ObjectRef OwnFlag;
    std::vector<engine::ObjectRef> ShootTransformArray;
    std::vector<engine::ObjectRef> LaserTransformArray;
    engine::Ref<engine::Rigidbody2D> Body;
    engine::Ref<engine::AudioSource> Source;  // the engine loop
    engine::Ref<engine::AudioSource> FireSource;
    engine::AudioClipPtr ShootSound, EmptySound, ToySound, ShieldOnSound, ShieldOffSound, LaserWeaponSound,
        StardartWeaponSound, BlasterSound, FlagSound;

    // State.
    int TankNum = 1;  // the seat's model, 1-based
    int TeamID = 0;
    float curSpeed = 0.0f;
    int RandomSpeed = 1;
    bool IsRotation = true;
    float PressTimer = 0.0f;
    int BulletCount = 5;
    float ReloadTimer = 0.0f;
    int ShootNum = 0;
    bool IsBonus = false;
    Bonus BonusNum = Bonus::None;
    float BonusTimer = 0.0f;
    float StartScale = 1.0f;
    bool IsDeath = false;
    int DeathCount = 0;
    std::string OtherName;
    bool IsHaveFlag = false;
    // Bot state.
    float WaitTime = 0.0f;
    float AImoveTime = 0.0f;
    bool IsButtonUp = false;
    bool IsShoot = false;
    bool IsStand = false;
    uint32_t layerMask = 0;

    static int TeamOfSeat(int seat);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ButtonDown();
    void ButtonUp();
    void ButtonClick();
    void AiButtonClick();
    // A shell's hit, after it has set OtherName.
    void DestroyTank();

    float Scale() const;
    // The mode's controller, and the tank of each of its seat figures (none where a seat has none).
    // Bots ask every frame: each is looked up again only when the round or the figure's components
    // change.
    const shell::RoundController* Controller() const;
    const TankPlayer* SeatTank(int seat) const;

private:
    void Fire();
    void ReverseTurn();
    void StartBonus();
    void EndBonus();
    void BotControl(float dt);
    // Driving at a goal on the grid: capture the flag, and a quiet last-standing round.
    void PilotControl(float dt);
    bool Defends() const;
    // Waiting, turned to it, for an enemy about to come back in sight; false when none is.
    bool CoverReturn(float dt);
    // The enemy tank carrying our flag, or none.
    const TankPlayer* FlagCarrier() const;
    void Drive();
    void SetScale(float scale);
    void PlayShieldClip(const char* clip);
    engine::GameObject* ShotFrom(const engine::Template& shot, engine::GameObject& point);
    // The mode's controller as a TankRound, or none.
    const TankRound* Rules() const;

    bool started_ = false;
    TankBotPilot pilot_;
    // The round cast to what a bot asks of it, every frame: cast again only when the round changes.
    template <class As>
    struct RoundAs {
        const engine::Component* of = nullptr;
        const As* as = nullptr;
        const As* From(const engine::Component* round) {
            if (round != of) {
                of = round;
                as = dynamic_cast<const As*>(round);
            }
            return as;
        }
    };
    mutable RoundAs<TankRound> rules_;
    mutable RoundAs<shell::RoundController> controller_;
    struct SeatLookup {
        engine::ObjectRef figure;
        uint64_t serial = 0;  // the figure's component serial when its tank was looked up
        engine::Ref<TankPlayer> tank;
    };
    mutable std::array<SeatLookup, shell::kSeats> seatTanks_;
};

}  // namespace minigames
