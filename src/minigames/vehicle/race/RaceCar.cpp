/*
 * Runs one race car: steering, pushing, boosts, lap counting, engine sound and the watch for a
 * stuck bot. FixedUpdate() measures the speed and applies the forces, while Update() turns a
 * person's car and handles sound and timers. Trigger zones feed the lap rule, whose valid
 * crossings go to RaceGameController; collisions feed the contact count behind Recover(). IsSMove
 * gates driving, laps and boosts, and LastRotation is the heading a car is held at whenever it is
 * not being steered.
 */
#include "minigames/vehicle/race/RaceCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RaceSprites.h"
#include "minigames/vehicle/race/RaceTuning.h"
#include "shell/seats/Seats.h"
#include "shell/seats/StickHeld.h"

namespace minigames {

namespace {

glm::quat Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// A straight blend of two rotations, kept on the short way round.
glm::quat Blend(const glm::quat& from, const glm::quat& to, float share) {
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // blend would take the long way; flipping the target avoids that. The sum is shorter than a
    // unit quaternion and needs normalizing.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - share) + target * std::clamp(share, 0.0f, 1.0f));
}

// Depth first, each child before its own children, and the parent itself is left out. Children A
// (holding A1) and B give A, A1, B, so the order in the hierarchy is the order in which bots drive
// the waypoints.
void CollectNodes(const engine::Transform& parent, std::vector<glm::vec2>& nodes) {
    for (engine::Transform* child : parent.Children()) {
        nodes.emplace_back(child->Position());
        CollectNodes(*child, nodes);
    }
}

}  // namespace

float RaceCar::SpeedOfCar(int carNumber, bool bot) {
    // A stored number outside the models drives as car 1, the model it is shown as.
    const int index = carNumber >= 1 && carNumber <= kCarModels ? carNumber - 1 : 0;
    return kRace.speedByCar[static_cast<size_t>(index)] + (bot ? kRace.botExtra : 0.0f);
}

void RaceCar::Start() {
    GameMod = engine::Settings::GetInt("GameMode");
    // MyNumber indexes ColorCount later, so a name that yields a negative seat falls back to 0.
    MyNumber = std::max(0, shell::SeatOfFigureName(GetGameObject().Name()));
    const int stored = engine::Settings::GetInt(shell::SeatKey("Car", Seat));
    // Settings count cars from 1 and CarNum from 0, hence the + 1 in the calls below: a stored 3
    // becomes CarNum 2 and shows sprite 3. Anything out of range becomes the first car.
    CarNum = stored >= 1 && stored <= kCarModels ? stored - 1 : 0;
    speed = SpeedOfCar(CarNum + 1, IsAiPlayer);
    if (Model.IsValid()) {
        Model->SetSprite(RaceCarSprite(CarNum + 1));
    }
    LastRotation = GetTransform().Rotation();
    if (Source.IsValid() && !EngineSound.empty()) {
        // The remainder lets a short clip list serve more models: with three clips, CarNum 4 plays
        // clip 1.
        Source->SetClip(EngineSound[static_cast<size_t>(CarNum) % EngineSound.size()]);
        Source->SetPitch(1.0f);
        Source->SetVolume(kRace.idleVolume);
        Source->Play();
    }
    SpeedTimer = kRace.gearTimer;
    if (RGC.IsValid() == false) {
        if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
            RGC = camera->GetComponent<RaceGameController>();
        }
    }
    if (IsAiPlayer) {
        nodes.clear();
        if (Path != nullptr) {
            CollectNodes(*Path, nodes);
        }
        // The feeler rays see the layers this car collides with, except the effector layer.
        layerMask =
            engine::Physics2D::GetLayerCollisionMask(GetGameObject().Layer()) & ~(1u << kRaceEffectorLayer);
    }
}

glm::vec2 RaceCar::Forward() const {
    return glm::vec2(GetTransform().Right());
}

// Any held stick sets IdleTime back to zero, so the time has to pass in one unbroken stretch.
bool RaceCar::LeftStanding() const {
    return !IsAiPlayer && IdleTime >= kRace.idleAfter;
}

void RaceCar::FixedUpdate() {
    if (!rb.IsValid()) {
        return;
    }
    // Measured before everything else, because Contact() and Drive() decide by this value in the
    // same step.
    MoveSpeed = glm::length(rb->Velocity());
    // The enter callback comes once per collider, so a bot that touches first and slows down
    // afterwards is caught by this repeated check.
    if (contacts_ > 0) {
        Contact();
    }
    const float step = engine::Time::FixedDeltaTime();
    if (IsAiPlayer) {
        // Sensors() sets the flag that tells Applysteer() whether to aim at the waypoint, and
        // Drive() then pushes along the heading the two have settled.
        Sensors();
        Applysteer();
        Drive();
        CheckWaypointDistance();
    } else if (IsSMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        if (shell::StickHeld(stick)) {
            // The limit works by withholding the push, not by cutting the velocity, so a boost can
            // carry the car beyond it.
            if (MoveSpeed <= kRace.pushBelow) {
                rb->AddForce(Forward() * speed);
            }
            LastRotation = GetTransform().Rotation();
        }
    }
    if (IsBonus) {
        // The impulse is given again on every physics step until the time is up. Boost() leaves
        // BonusTimer alone, so a second pad touched during a boost does not lengthen it.
        if (BonusTimer <= kRace.boostFor) {
            BonusTimer += step;
            rb->AddForce(Forward() * kRace.boostImpulse, engine::ForceMode2D::Impulse);
        } else {
            IsBonus = false;
            BonusTimer = 0.0f;
        }
    }
}

void RaceCar::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!IsAiPlayer) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        if (!shell::StickHeld(stick) || !IsSMove) {
            // Writing the stored heading every frame keeps knocks from spinning a car whose stick
            // is released or whose race is not running.
            GetTransform().SetRotation(LastRotation);
            if (Source.IsValid()) {
                Source->SetVolume(kRace.idleVolume);
            }
            if (IsGo && Anim.IsValid()) {
                Anim->Stop();
            }
            IsGo = false;
            // Waiting for the start does not count as idling.
            if (IsSMove) {
                IdleTime += dt;
            }
        } else {
            IdleTime = 0.0f;
            if (!IsGo && Anim.IsValid()) {
                Anim->Play("RaceCarAnimation");
            }
            IsGo = true;
            if (Source.IsValid()) {
                Source->SetVolume(kRace.driveVolume);
            }
            // Zero degrees is to the right, which agrees with Forward() using the transform's
            // right axis; a stick pushed straight up gives 90.
            RotationAngle = glm::degrees(std::atan2(stick.y, stick.x));
            GetTransform().SetRotation(
                Blend(GetTransform().Rotation(), Heading(RotationAngle), dt * kRace.turnRate));
        }
    }
    EngineSoundStep(dt);
    if (IsAiPlayer && IsRestartTimer) {
        Restarttimer += dt;
        if (Restarttimer >= kRace.stuckFor) {
            Recover();
        }
    }
}

// Imitates gears through SpeedTimer, which divides the speed: as it runs down the pitch climbs,
// and its reset drops the pitch again. At speed 4, a timer of 2 adds 2 to the pitch and a timer of
// 1 adds 4, before the cap. The timer can end up to one frame below gearShiftAt, so that value
// must stay larger than a frame's dt to keep the divisor positive.
void RaceCar::EngineSoundStep(float dt) {
    if (!Source.IsValid()) {
        return;
    }
    if (MoveSpeed > 0.0f) {
        // A car slowed to a crawl after its last gear gets one more change when it speeds up
        // again.
        if (MoveSpeed < 2.0f && SpeedCount > 2) {
            SpeedCount = 2;
        }
        if (SpeedTimer > kRace.gearShiftAt) {
            SpeedTimer -= dt;
        } else if (SpeedCount <= 2) {
            // A gear change: the pitch drops back and climbs again, at most three in a row.
            ++SpeedCount;
            SpeedTimer = kRace.gearTimer;
        }
        if (Source->Pitch() <= kRace.maxPitch) {
            CurPitch = kRace.minPitch + MoveSpeed / SpeedTimer;
            Source->SetPitch(std::min(CurPitch, kRace.maxPitch));
        } else {
            Source->SetPitch(kRace.maxPitch);
        }
        time = 0.0f;
    } else {
        SpeedCount = 0;
        time += dt;
        // At a standstill the pitch falls in a straight line from the last driving value, since
        // CurPitch stays fixed while time grows, and it stops at minPitch.
        Source->SetPitch(Source->Pitch() > kRace.minPitch
                             ? std::max(kRace.minPitch, CurPitch - kRace.pitchFall * time)
                             : kRace.minPitch);
    }
}

void RaceCar::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetGameObject().Tag();
    if (tag == "Track1" || tag == "Track2" || tag == "Track3" || tag == "Finish") {
        LapZone(tag);
    } else if (tag == "SpeedUp" && IsSMove) {
        Boost();
    }
}

// Counts zone changes since Track1. Track1, Track2, Track3 gives 1, 2, 3 and makes the Finish
// count; leaving out Track2 gives only 2, so that Finish is worth nothing. Touching the same zone
// twice running changes nothing, and every Finish clears the progress, valid or not.
void RaceCar::LapZone(const std::string& tag) {
    if (!IsSMove) {
        return;
    }
    if (tag == "Track1") {
        if (!IsTrack1) {
            TrackCont = 1;
            IsTrack1 = true;
            IsTrack2 = IsTrack3 = false;
        }
    } else if (tag == "Track2") {
        if (!IsTrack2) {
            ++TrackCont;
            IsTrack2 = true;
            IsTrack1 = IsTrack3 = false;
        }
    } else if (tag == "Track3") {
        if (!IsTrack3) {
            ++TrackCont;
            IsTrack3 = true;
            IsTrack1 = IsTrack2 = false;
        }
    } else if (tag == "Finish") {
        // Has to be worked out before the reset below wipes the values it reads.
        const bool valid = TrackCont == 3 && IsTrack3;
        TrackCont = 0;
        IsTrack1 = IsTrack2 = IsTrack3 = false;
        if (valid) {
            ValidCrossing();
        }
    }
}

// Books a lap that passed the zone rule. Elimination mode hands over to RemovePlayer() and never
// looks at the lap target; in the other modes the car that reaches kRace.laps is named, stopped
// and ends the race. Crossings after the game is over are ignored.
void RaceCar::ValidCrossing() {
    RaceGameController* race = RGC.Get();
    if (race == nullptr || race->IsGameOver) {
        return;
    }
    const std::string& name = GetGameObject().Name();
    if (GameMod == 1) {
        // Elimination: one lap per elimination a car comes through; a second crossing before the
        // next elimination counts nothing.
        if (std::find(race->ListNames.begin(), race->ListNames.end(), name) != race->ListNames.end()) {
            return;
        }
        // The name and the index are entered before RemovePlayer() is called below, so the
        // controller already knows this car came through.
        race->ListNames.push_back(name);
        ++race->RemoveIndex;
    }
    ++Laps;
    race->ColorCount[static_cast<size_t>(MyNumber)] = Laps;
    if (SkidSource.IsValid() && LapsPlus) {
        SkidSource->PlayOneShot(LapsPlus, 0.7f);
    }
    PlayWhiteAnim();
    if (GameMod == 1) {
        race->RemovePlayer();
        return;
    }
    if (Laps >= kRace.laps) {
        Finished = true;
        race->PlayerName = name;
        race->AddName(name);
        IsSMove = false;
        race->IGameOver();
    }
}

void RaceCar::Boost() {
    if (Source.IsValid() && PowerUpSound) {
        Source->PlayOneShot(PowerUpSound);
    }
    PlayWhiteAnim();
    IsBonus = true;
}

// Starts a chain of four steps, on, off, on, off, each scheduling the next: two flashes over three
// flashStep intervals, with the white body hidden at the end.
void RaceCar::PlayWhiteAnim() {
    engine::SetActive(WhiteBody, true);
    Invoke(&RaceCar::PlayWhiteAnim2, kRace.flashStep);
}
void RaceCar::PlayWhiteAnim2() {
    engine::SetActive(WhiteBody, false);
    Invoke(&RaceCar::PlayWhiteAnim3, kRace.flashStep);
}
void RaceCar::PlayWhiteAnim3() {
    engine::SetActive(WhiteBody, true);
    Invoke(&RaceCar::PlayWhiteAnim4, kRace.flashStep);
}
void RaceCar::PlayWhiteAnim4() {
    engine::SetActive(WhiteBody, false);
}

void RaceCar::Contact() {
    if (IsAiPlayer && IsSMove && MoveSpeed < kRace.stuckBelow) {
        IsRestartTimer = true;
    }
}

void RaceCar::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Wheels") && SkidSource.IsValid()) {
        const engine::AudioClipPtr& knock = engine::Random::Range(1, 3) == 1 ? WheelColSound : WheelColSound2;
        if (knock) {
            SkidSource->PlayOneShot(knock, 0.23f);
        }
    }
    // Every collider counts here, whatever its tag; only the knock sound is reserved for "Wheels".
    ++contacts_;
    Contact();
}

void RaceCar::OnCollisionExit2D(const engine::Collision2D& collision) {
    (void)collision;
    // The floor of zero keeps an unmatched exit from making the count negative, which would hide
    // later contacts.
    contacts_ = std::max(0, contacts_ - 1);
    // Should another collider still be touching, FixedUpdate() raises the flag again on the next
    // step if the bot is slow.
    IsRestartTimer = false;
}

}  // namespace minigames
