/*
 * Turns one tank's state into motion, shots, bonuses and destruction. The button calls and the bot
 * code only set switches such as IsRotation, IsShoot and the timers; Update reads them each frame
 * to turn or drive, then reloads, runs the bonus down and eases the scale. A bot decides at the
 * start of Update, so its choice takes effect in the same frame. The round is reached through
 * Round alone, either as a TankRound for the mode's rules or as a RoundController for the other
 * seats' tanks. Seat and the mode flags must be set before Awake and Start, which derive the team,
 * the ray mask and the starting scale from them.
 */
#include "minigames/vehicle/tanks/TankPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/vehicle/tanks/BooletScript.h"
#include "minigames/vehicle/tanks/FlagIdScript.h"
#include "minigames/vehicle/tanks/TankRound.h"
#include "minigames/vehicle/tanks/TankShellRows.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/round/RoundController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

// The source and the clip are both optional: with either one unset, the sound is skipped and the
// caller carries on.
void PlayOn(const engine::Ref<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (source.IsValid() && clip) {
        source->PlayOneShot(clip);
    }
}

// Only sets the time left on the camera's shake component; a scene without a tagged camera or
// without that component simply does not shake.
void ShakeCamera() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* shake = camera->GetComponent<shell::CameraShake>()) {
            shake->shakeDuration = 0.25f;
        }
    }
}

}  // namespace

int TankPlayer::TeamOfSeat(int seat) {
    // Team 1 is Red with Yellow, team 2 Blue with Green.
    return (seat == 0 || seat == 3) ? 1 : 2;
}

// TeamID is 0 until this has run, so code that builds the scene has to ask TeamOfSeat instead of
// reading the field.
void TankPlayer::Awake() {
    TeamID = TeamOfSeat(Seat);
}

void TankPlayer::Start() {
    if (IsFlagGame) {
        engine::SetActive(MyLght, true);
    }
    if (IsAiPlayer) {
        // The rays look through zones and pick-ups and, in the flag mode, past team-mates; never at
        // itself.
        uint32_t skipped = (1u << kTankZoneLayer) | (1u << kTankPickupLayer);
        if (IsFlagGame) {
            // The mate is the other seat of the same pair: 0 with 3, 1 with 2. For seat 0 in the
            // flag mode the layers of seats 0 and 3 are skipped, which leaves only the tanks of
            // seats 1 and 2 for the rays to find. The pairs must agree with TeamOfSeat.
            const int mate = TeamID == 1 ? (Seat == 0 ? 3 : 0) : (Seat == 1 ? 2 : 1);
            skipped |= (1u << kTankLayers[Seat]) | (1u << kTankLayers[mate]);
        } else {
            skipped |= 1u << kTankLayers[Seat];
        }
        layerMask = ~skipped;
        // A positive wait makes the bot begin by turning in place, and IsShoot arms its first
        // shot; later both are renewed by ButtonUp.
        WaitTime = engine::Random::Range(1.7f, 3.5f);
        IsShoot = true;
    }
    if (Source.IsValid()) {
        Source->Play();
    }
    BulletCount = kTanks.shells;
    // Every later scale is measured against this one, so it must be taken before a bonus can
    // change the size.
    StartScale = GetTransform().LocalScale().x;
    // The value 1 turns one way and anything else the other; ReverseTurn then keeps it to 1 or 2.
    RandomSpeed = engine::Random::Range(1, 3);
    curSpeed = RandomSpeed == 1 ? kTanks.turnSpeed : -kTanks.turnSpeed;
    started_ = true;
}

// Runs on the first activation as well as on each return, and tells them apart by DeathCount: at 0
// only the spawn animation is shown, because StartScale is not yet known before Start.
void TankPlayer::OnEnable() {
    if (SpawnAnimation) {
        engine::Instantiate(SpawnAnimation, GetTransform().Position(), glm::quat(1, 0, 0, 0));
    }
    if (DeathCount == 0) {
        return;
    }
    IsDeath = false;
    SetScale(StartScale);
    // Capture the flag brings the tank back bare; the deathmatch with a short shield.
    if (!IsFlagGame) {
        // The shield is set by hand instead of through StartBonus, because its kind is fixed, its
        // time is spawnShield and no star effect belongs to it. It runs out through EndBonus like
        // one from a box.
        BonusNum = Bonus::Shield;
        BonusTimer = kTanks.spawnShield;
        IsBonus = true;
        PlayOn(FireSource, ShieldOnSound);
        PlayShieldClip("TankShieldActiveAnimation");
    }
}

// Only stops the turning. Update then counts PressTimer up, and Drive decides when the hold is
// long enough to move.
void TankPlayer::ButtonDown() {
    if (IsMove && !IsAiPlayer) {
        IsRotation = false;
    }
}

// People and bots share this release. It does not ask for IsMove, so a tank whose controls are
// locked in mid-drive still goes back to turning. Clearing PressTimer makes the next hold wait the
// full driveAfter again.
void TankPlayer::ButtonUp() {
    PressTimer = 0.0f;
    IsRotation = true;
    if (IsAiPlayer) {
        // Each release arms one shot for the bot and draws how long it turns before it drives
        // again; a bot standing for a target uses the fixed wait instead.
        IsShoot = true;
        WaitTime = IsStand ? kTanks.botStandWait : engine::Random::Range(0.3f, 5.5f);
    }
}

// Called after ButtonUp on a person's release. The turn is reversed even when Fire finds no shell,
// so a click always has an effect on the steering.
void TankPlayer::ButtonClick() {
    if (!IsMove || IsAiPlayer || IsDeath) {
        return;
    }
    ReverseTurn();
    Fire();
}

// Fires at most once per arming: IsShoot is cleared here and set again by ButtonUp, so calling
// this in every frame of a drive does not empty the magazine.
void TankPlayer::AiButtonClick() {
    if (!IsShoot) {
        return;
    }
    Fire();
    IsShoot = false;
}

// RandomSpeed holds the direction and curSpeed follows from it: from 1 it goes to 2 and
// -turnSpeed, from 2 back to 1 and +turnSpeed. Change both together.
void TankPlayer::ReverseTurn() {
    RandomSpeed = RandomSpeed == 2 ? 1 : 2;
    curSpeed = RandomSpeed == 1 ? kTanks.turnSpeed : -kTanks.turnSpeed;
}

// Makes the shot at the point's place and angle and marks it as the seat's own. Sharing the tank's
// layer lets it leave the barrel without hitting its shooter, since each tank layer ignores
// itself.
engine::GameObject* TankPlayer::ShotFrom(const engine::Template& shot, engine::GameObject& point) {
    engine::GameObject* made =
        engine::Instantiate(shot, point.GetTransform().Position(), point.GetTransform().Rotation());
    made->SetName(std::string(shell::kSeatFigureNames[static_cast<size_t>(Seat)]));
    made->SetLayer(kTankLayers[Seat]);
    if (auto* colour = made->GetComponent<shell::PlayerColorCheck>()) {
        colour->PlayerKey = shell::SeatKey("Color", Seat);
        colour->GetColor();
    }
    if (auto* shell = made->GetComponent<BooletScript>()) {
        // Teams are numbered 1 and 2, so 0 belongs to no side and marks a shot from a mode without
        // teams.
        shell->BulletTeamId = IsFlagGame ? TeamID : 0;
    }
    return made;
}

void TankPlayer::Fire() {
    // The laser is handled before the shell count is looked at: it fires from all its points at
    // once, works with an empty magazine and leaves BulletCount and the shell row alone.
    if (IsBonus && BonusNum == Bonus::Laser) {
        PlayOn(FireSource, BlasterSound);
        for (const engine::ObjectRef& point : LaserTransformArray) {
            if (point.IsValid() && LaserBullet) {
                ShotFrom(LaserBullet, *point);
            }
        }
        return;
    }
    if (BulletCount < 1) {
        PlayOn(FireSource, EmptySound);
        return;
    }
    if (ShootTransformArray.empty() || !MyBoolet) {
        return;
    }
    // With two or more barrels ShootNum swings between 0 and 1, so shots alternate 0, 1, 0; a
    // single barrel stays at index 0 and ShootNum is not touched.
    size_t point = 0;
    if (ShootTransformArray.size() >= 2) {
        point = static_cast<size_t>(ShootNum);
        ShootNum = ShootNum == 0 ? 1 : 0;
    }
    if (ShootTransformArray[point].IsValid()) {
        ShotFrom(MyBoolet, *ShootTransformArray[point]);
    }
    PlayOn(FireSource, ShootSound);
    // The count and the icons in the seat's row change in step, here by -1 and in Update by +1. A
    // change to one without the other would leave the row showing a wrong number.
    --BulletCount;
    TankShellRows::Change(Seat, -1);
}

void TankPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    if (IsAiPlayer) {
        BotControl(dt);
    }
    if (IsRotation) {
        if (Source.IsValid()) {
            Source->SetVolume(0.2f);
            Source->SetPitch(1.0f);
        }
        GetTransform().Rotate({0.0f, 0.0f, curSpeed * dt});
        // Clearing the velocity in each turning frame ends the last drive and keeps a bumped tank
        // from sliding while it turns.
        if (Body.IsValid()) {
            Body->SetVelocity({0.0f, 0.0f});
        }
    } else {
        PressTimer += dt;
        Drive();
    }
    // True only for a full magazine. With five shells, 5 is held at 5 while 4 lets the timer run.
    // The timer is back at zero when the last shell arrives, so the first reload after a full
    // magazine takes the whole interval; further shots during a reload do not restart it.
    if (BulletCount > kTanks.shells - 1) {
        BulletCount = kTanks.shells;
    } else {
        ReloadTimer += dt;
        if (ReloadTimer >= kTanks.reloadEvery) {
            ReloadTimer = 0.0f;
            ++BulletCount;
            TankShellRows::Change(Seat, +1);
        }
    }
    if (IsBonus) {
        BonusTimer -= dt;
        if (BonusTimer <= 0.0f) {
            EndBonus();
            // The easing back to normal size begins in the next frame, when IsBonus is already
            // false.
            return;
        }
    }
    // A negative target means the size is left alone, which is the case during the shield and the
    // laser. Only the shrink bonus and the time without a bonus ease towards a size.
    float target = -1.0f;
    if (!IsBonus) {
        target = StartScale;
    } else if (BonusNum == Bonus::Shrink) {
        target = kTanks.shrunkScale * StartScale;
    }
    if (target > 0.0f && Scale() != target) {
        // The step is scaled by frame time: at 60 frames a second it comes to twice scalingRate.
        // The cap at 1 keeps a long frame from overshooting the target.
        const float blend = std::min(1.0f, kTanks.scalingRate * dt * 2.0f * 60.0f);
        float next = Scale() + (target - Scale()) * blend;
        // Each step covers only a fraction of what is left, so the last 0.002 is jumped; this lets
        // the comparison with target above become false and the easing stop.
        if (std::abs(next - target) < 0.002f) {
            next = target;
        }
        SetScale(next);
    }
}

void TankPlayer::Drive() {
    // A hold shorter than driveAfter keeps the tank still, so a quick click fires without moving
    // it.
    if (PressTimer < kTanks.driveAfter) {
        if (Body.IsValid()) {
            Body->SetVelocity({0.0f, 0.0f});
        }
        return;
    }
    if (Source.IsValid()) {
        Source->SetVolume(0.37f);
        Source->SetPitch(1.5f);
    }
    // The tank's local x axis is its front, both here and for the bot's forward rays.
    const glm::vec2 forward = glm::vec2(GetTransform().Right());
    if (Body.IsValid()) {
        Body->SetVelocity(forward * kTanks.driveSpeed);
    } else {
        GetTransform().Translate(glm::vec3(forward * kTanks.driveSpeed * engine::Time::DeltaTime(), 0.0f));
    }
}

// BonusNum is cleared last because the branches read it to know what to undo. Shrink has no
// branch: once IsBonus is false, Update grows the tank back by itself.
void TankPlayer::EndBonus() {
    IsBonus = false;
    if (BonusNum == Bonus::Shield) {
        PlayOn(FireSource, ShieldOffSound);
        PlayShieldClip("TankShieldDeactiveAnimation");
        SetScale(StartScale);
    } else if (BonusNum == Bonus::Laser) {
        PlayOn(FireSource, StardartWeaponSound);
        SetScale(StartScale);
        engine::SetActive(TankHead, true);
        engine::SetActive(LaserHead, false);
    }
    BonusNum = Bonus::None;
}

void TankPlayer::StartBonus() {
    BonusTimer = kTanks.bonusLength;
    if (StarEffect) {
        engine::Instantiate(StarEffect, GetTransform().Position(), glm::quat(1, 0, 0, 0));
    }
    // The number is cast straight to the enum, so the three bonuses must keep the values 1 to 3
    // without a gap.
    BonusNum = static_cast<Bonus>(engine::Random::Range(1, 4));
    if (BonusNum == Bonus::Laser) {
        PlayOn(FireSource, LaserWeaponSound);
        // A tank may still be growing back from an earlier shrink. Update leaves the size alone
        // during the laser and the shield, so without setting it here the tank would stay small
        // for the whole bonus.
        SetScale(StartScale);
        engine::SetActive(TankHead, false);
        engine::SetActive(LaserHead, true);
    } else if (BonusNum == Bonus::Shrink) {
        PlayOn(Source, ToySound);
    } else {
        PlayOn(FireSource, ShieldOnSound);
        PlayShieldClip("TankShieldActiveAnimation");
        SetScale(StartScale);
    }
    IsBonus = true;
}

// The object is activated first, for the switching-off clip too, so that the clip has an active
// shield to play on.
void TankPlayer::PlayShieldClip(const char* clip) {
    if (Shield.IsValid()) {
        Shield->SetActive(true);
        if (auto* animation = Shield->GetComponent<engine::Animation>()) {
            animation->Play(clip);
        }
    }
}

void TankPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("Box")) {
        // A box is used up by any tank that touches it, but a tank with a bonus running gets
        // nothing new and its timer is not extended.
        if (!IsBonus && !IsDeath) {
            StartBonus();
        }
        engine::Destroy(&object);
        return;
    }
    if (!IsFlagGame || IsDeath) {
        return;
    }
    const auto* id = object.GetComponent<FlagIdScript>();
    if (id == nullptr) {
        return;
    }
    // In the flag mode "Money" marks a flag and "car" a base, each with its team in MyID. A tank
    // of team 1 takes the flag with MyID 2 and passes over its own.
    if (object.CompareTag("Money") && id->MyID != TeamID && !IsHaveFlag) {
        PlayOn(FireSource, FlagSound);
        // The flag on the ground being inactive is also what tells the bots that it has been
        // taken.
        object.SetActive(false);
        IsHaveFlag = true;
        engine::SetActive(MyFlag, true);
    } else if (object.CompareTag("car") && IsHaveFlag && id->MyID == TeamID && (TeamID == 1 || TeamID == 2)) {
        // Round is held as a Component, while TankRound is a separate interface, so reaching it
        // takes a cast at run time that gives null for a round without it.
        if (auto* round = dynamic_cast<TankRound*>(Round.Get())) {
            round->FlagCaptured(TeamID);
        }
    }
}

void TankPlayer::DestroyTank() {
    // A shield swallows the hit completely, before the camera shake and before any state changes.
    if (IsBonus && BonusNum == Bonus::Shield) {
        return;
    }
    ShakeCamera();
    // A second hit before the wreck has gone (two shells in one step) counts once.
    if (IsDeath) {
        return;
    }
    IsDeath = true;
    // A count above zero is what makes the next OnEnable treat the activation as a return from
    // destruction.
    ++DeathCount;
    if (auto* effect = GetGameObject().GetComponentInChildren<shell::PlayerParticlesEffect>()) {
        effect->DeactivateParticle();
    }
    const glm::vec3 at = GetTransform().Position();
    const glm::quat facing = GetTransform().Rotation();
    if (Wreck) {
        engine::GameObject* wreck = engine::Instantiate(Wreck, at, facing);
        // The wreck takes the current size, so a shrunk tank leaves a small wreck.
        wreck->GetTransform().SetLocalScale(glm::vec3(Scale()));
    }
    if (BigExplosion) {
        engine::Instantiate(BigExplosion, at, facing);
    }
    if (Body.IsValid()) {
        Body->SetVelocity({0.0f, 0.0f});
    }
    // The round sees whether this tank carried a flag, and only then sends that flag home.
    if (auto* round = dynamic_cast<TankRound*>(Round.Get())) {
        round->TankDestroyed(*this);
    }
    IsHaveFlag = false;
    engine::SetActive(MyFlag, false);
}

// Tries three ways of playing in order: dodging, the pilot with a goal, then wandering by rays and
// timers. The first that takes the frame ends it, and the wandering timers stand still meanwhile.
void TankPlayer::BotControl(float dt) {
    if (!IsMove) {
        IsShoot = false;
        IsRotation = true;
        return;
    }
    if (TankBotPilot::Dodge(*this)) {
        return;
    }
    const TankRound* round = Rules();
    if (IsFlagGame || (round != nullptr && round->BotsHunt())) {
        PilotControl(dt);
        return;
    }
    const glm::vec2 from = glm::vec2(GetTransform().Position());
    const glm::vec2 ahead = glm::vec2(GetTransform().Right());
    const glm::vec2 flank = glm::vec2(GetTransform().Up());
    // Standing, the bot waits for the tank to come round into the front ray alone: the flank rays
    // look only until one of them sees a tank.
    for (const glm::vec2& side : {flank, -flank}) {
        if (IsStand) {
            break;
        }
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(from, side, kTanks.botRayReach, layerMask);
        if (hit && hit.collider->CompareTag("Player")) {
            IsStand = true;
            AImoveTime = 0.0f;
        }
    }
    const engine::RaycastHit2D front = engine::Physics2D::Raycast(from, ahead, kTanks.botRayReach, layerMask);
    // How far the way ahead is clear for the whole width of the tank: the middle ray alone slips
    // past a wall end or a turret that the hull runs into, and the bot would push on for ever. Only
    // a bot on the move asks, and not when the middle ray already stops it.
    bool seen = static_cast<bool>(front);
    // With nothing ahead the distance is unbounded, so the edge rays below can only shorten it: a
    // middle ray at 5 and an edge at 2 give 2.
    float clear = front ? front.distance : engine::Physics2D::kUnbounded;
    for (const float side : {kTanks.botProbeSide, -kTanks.botProbeSide}) {
        if (IsStand || clear <= kTanks.botNear) {
            break;
        }
        const engine::RaycastHit2D edge =
            engine::Physics2D::Raycast(from + flank * side, ahead, kTanks.botRayReach, layerMask);
        if (edge) {
            seen = true;
            clear = std::min(clear, edge.distance);
        }
    }
    // Acts as a press that holds for a random time. The parameters hide the outer position called
    // from. AiButtonClick comes first so that the shot goes off before the drive begins.
    const auto advance = [this](float from, float to) {
        WaitTime = 0.0f;
        AiButtonClick();
        IsRotation = false;
        ReverseTurn();
        AImoveTime = engine::Random::Range(from, to);
        IsButtonUp = false;
    };
    if (front && front.collider->CompareTag("Player") && IsStand) {
        // A tank seen on a flank has turned into the sights: fire at once.
        advance(0.2f, 1.5f);
        IsStand = false;
    } else if (seen && clear <= kTanks.botNear && !IsStand) {
        // Ending the drive time here makes the last block release the button in this same call,
        // and the tank turns away from the obstacle.
        AImoveTime = 0.0f;
    } else if (!IsStand && (!seen || (clear > kTanks.botFarFrom && clear < kTanks.botFarTo))) {
        // Repeats in every frame while the way stays open, drawing the drive time anew, so the bot
        // keeps going until something comes near. Only the first of these calls can fire, since
        // the shot is not armed again before a release.
        advance(0.5f, 2.0f);
    }
    if (WaitTime > 0.0f) {
        IsButtonUp = true;
        WaitTime -= dt;
    } else if (IsButtonUp) {
        // The wait has run out, so the bot drives off wherever it points, even if no ray found an
        // open way.
        advance(1.0f, 3.0f);
    }
    if (AImoveTime > 0.0f) {
        AImoveTime -= dt;
    } else if (!IsButtonUp) {
        ButtonUp();
        IsButtonUp = true;
    }
}

void TankPlayer::PilotControl(float dt) {
    const TankPlayer* seen = TankBotPilot::EnemyInSight(*this);
    if (!IsFlagGame) {
        // A quiet round: hunt the nearest tank down.
        if (seen != nullptr && pilot_.Attack(*this, *seen, dt)) {
            return;
        }
        if (const TankPlayer* target = TankBotPilot::NearestEnemy(*this)) {
            pilot_.Steer(*this, glm::vec2(target->GetTransform().Position()), dt);
        } else {
            IsRotation = true;
        }
        return;
    }
    const auto where = [](const engine::ObjectRef& object) {
        return glm::vec2(object->GetTransform().Position());
    };
    // The goals below read these objects without a check of their own, so this test has to stay
    // ahead of them.
    if (!OwnBase.IsValid() || !EnemyFlag.IsValid() || !OwnFlag.IsValid()) {
        IsRotation = true;
        return;
    }
    const glm::vec2 at = glm::vec2(GetTransform().Position());
    // Where the tank is heading.
    glm::vec2 goal = where(OwnBase);
    // The seats are searched for a carrier only while our flag is off its place.
    const TankPlayer* carrier = OwnFlag->ActiveSelf() ? nullptr : FlagCarrier();
    if (IsHaveFlag) {
        goal = where(OwnBase);
    } else if (carrier != nullptr) {
        // Our flag is on its way to their base: after the carrier.
        goal = glm::vec2(carrier->GetTransform().Position());
    } else if (Defends()) {
        goal = where(OwnFlag);
    } else if (EnemyFlag->ActiveSelf()) {
        goal = where(EnemyFlag);
    }  // else a team-mate has it: hold our base
    // Any enemy in sight is fought first: it would shoot us on the way. The carrier only turns on
    // one close behind it or in its way home.
    if (seen != nullptr) {
        const float seenAt = glm::length(glm::vec2(seen->GetTransform().Position()) - at);
        if ((!IsHaveFlag || seenAt < kTanks.botCarrierFights) && pilot_.Attack(*this, *seen, dt)) {
            return;
        }
    }
    // An enemy about to come back in sight is waited for, gun on its respawn point: taking their
    // flag with its defender back beside it would only lose it again at once.
    if (!IsHaveFlag && CoverReturn(dt)) {
        return;
    }
    pilot_.Steer(*this, goal, dt);
}

bool TankPlayer::CoverReturn(float dt) {
    const TankRound* round = Rules();
    if (round == nullptr) {
        return false;
    }
    // The first enemy seat whose return falls inside the watch window, and which Cover accepts,
    // takes the frame. Later seats are tried only if it declines.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (TeamOfSeat(seat) == TeamID) {
            continue;
        }
        const std::optional<TankReturn> back = round->Returning(seat);
        // Overdue (its return was called off) is not waited for: the bot would stand there for ever.
        if (back && back->in > 0.0f && back->in < kTanks.botReturnWatch &&
            pilot_.Cover(*this, back->at, dt)) {
            return true;
        }
    }
    return false;
}

// With two teams, an enemy that has a flag can only have ours, because a tank never picks up its
// own.
const TankPlayer* TankPlayer::FlagCarrier() const {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (const TankPlayer* other = SeatTank(seat);
            other != nullptr && other->TeamID != TeamID && other->IsHaveFlag) {
            return other;
        }
    }
    return nullptr;
}

bool TankPlayer::Defends() const {
    // The second tank of a side keeps its flag while the first, a bot too, goes for theirs.
    if (Seat != 2 && Seat != 3) {
        return false;
    }
    // Seat 2 looks to seat 1 and seat 3 to seat 0. If that partner is a person, is missing or is
    // waiting to come back, the second bot does not stay behind and goes for the enemy flag
    // itself.
    const TankPlayer* first = SeatTank(Seat == 2 ? 1 : 0);
    return first != nullptr && first->IsAiPlayer && first->GetGameObject().ActiveInHierarchy();
}

const TankRound* TankPlayer::Rules() const {
    return rules_.From(Round.Get());
}

const shell::RoundController* TankPlayer::Controller() const {
    return controller_.From(Round.Get());
}

// The seat must lie within 0 to kSeats - 1, as it indexes both arrays unchecked. The remembered
// tank is used while the figure and its component serial are the same; a figure without a tank is
// remembered as well and gives null.
const TankPlayer* TankPlayer::SeatTank(int seat) const {
    const shell::RoundController* round = Controller();
    if (round == nullptr) {
        return nullptr;
    }
    const engine::ObjectRef& figure = round->Player[static_cast<size_t>(seat)];
    const engine::GameObject* object = figure.Get();
    if (object == nullptr) {
        return nullptr;
    }
    SeatLookup& seen = seatTanks_[static_cast<size_t>(seat)];
    if (!(seen.figure == figure) || seen.serial != object->ComponentSerial()) {
        seen = {figure, object->ComponentSerial(), object->GetComponent<TankPlayer>()};
    }
    return seen.tank.Get();
}

// Reading x is enough because SetScale keeps x and y equal.
float TankPlayer::Scale() const {
    return GetTransform().LocalScale().x;
}

void TankPlayer::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace minigames
