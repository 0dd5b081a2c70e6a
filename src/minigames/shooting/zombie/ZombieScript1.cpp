/*
 * Runs one zombie from its appearance to its catches. Awake adds it to the controller's list,
 * shrinks it to nothing and starts Wake, which sets IsMove after two waits; until then it neither
 * walks nor catches. A person's zombie then moves in Update from the stick, a bot's in FixedUpdate
 * by force toward the target its sensor reports. A collision with a living figure leads to Catch,
 * which swaps the figure for a zombie and tells the controller.
 */
#include "minigames/shooting/zombie/ZombieScript1.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision2D.h"
#include "minigames/shooting/zombie/ZombieGameController.h"
#include "minigames/shooting/zombie/ZombiePlayer.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

glm::quat TurnAboutZ(float degrees) {
    return engine::QuaternionFromEuler({0.0f, 0.0f, degrees});
}

constexpr int kAchievement = 36;

}  // namespace

void ZombieScript1::Awake() {
    // The controller is looked up on the camera object. Without one the zombie still works, but it
    // is not listed, so OnGameOver cannot freeze it, and its catches are not reported.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        ZombieGameController = camera->GetComponent<minigames::ZombieGameController>();
    }
    if (ZombieGameController.IsValid()) {
        ZombieGameController->Zombies.emplace_back(&GetGameObject());
    }
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Drawn once here, so bot zombies differ in pace from one another. A person's zombie has no
    // use for it, as FixedUpdate returns early for it.
    if (IsAiPlayer) {
        AiSpeed = engine::Random::Range(kZombie.botForceLow, kZombie.botForceHigh);
    }
    StartCoroutine(Wake());
}

engine::Routine ZombieScript1::Wake() {
    co_await engine::WaitForSeconds(kZombie.groanAfter);
    if (Source.IsValid() && !ZombieSounds.empty()) {
        Source->SetVolume(kZombie.groanVolume);
        const auto& groan = ZombieSounds[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(ZombieSounds.size())))];
        if (groan) {
            Source->PlayOneShot(groan);
        }
    }
    // This wait follows the groan's, so the zombie starts to hunt after groanAfter plus wakeAfter
    // seconds.
    co_await engine::WaitForSeconds(kZombie.wakeAfter);
    // A round that ended meanwhile keeps its zombies frozen.
    IsMove = !(ZombieGameController.IsValid() && ZombieGameController->IsGameOver);
}

void ZombieScript1::Update() {
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 scale = GetTransform().LocalScale();
    // Growth comes before the IsMove test, so a zombie grows while it is still waking. Each frame
    // covers a share of the remaining distance, fast at first and then slower, and the cap at 1
    // stops a long frame from overshooting NormalScale.
    if (scale != NormalScale) {
        GetTransform().SetLocalScale(glm::mix(scale, NormalScale, std::min(1.0f, kZombie.growRate * dt)));
    }
    if (IsAiPlayer || !IsMove) {
        return;
    }
    // A person's zombie walks with either axis, as the person did before it was caught.
    const float h = engine::Input::GetAxis(HorizontalAxys);
    const float v = engine::Input::GetAxis(VertivcalAxys);
    if (h == 0.0f && v == 0.0f) {
        return;
    }
    RotationAngle = glm::degrees(std::atan2(-h, v));
    // At 0.02 seconds a frame this covers a fifth of the remaining turn; a frame of 0.1 seconds or
    // longer completes it at once.
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), TurnAboutZ(RotationAngle), std::min(1.0f, 10.0f * dt)));
    GetTransform().Translate(glm::vec3(h, v, 0.0f) * MoveSpeed * dt);
}

void ZombieScript1::FixedUpdate() {
    if (!IsAiPlayer || !IsMove) {
        return;
    }
    // The target is read afresh on each physics step, so the hunt moves on once the sensor reports
    // another figure. With no target the zombie gets no turn and no push.
    Puck = CheckTarget.IsValid() ? CheckTarget->Puck : engine::ObjectRef();
    if (!Puck.IsValid()) {
        return;
    }
    targetPosition = Puck->GetTransform().Position();
    const glm::vec2 to = glm::vec2(targetPosition) - glm::vec2(GetTransform().Position());
    const float step = engine::Time::FixedDeltaTime();
    // Here the right axis is the front, unlike in Update: a target straight above gives atan2(1,
    // 0) = 90 degrees, which points the right axis up.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(),
                                          TurnAboutZ(glm::degrees(std::atan2(to.y, to.x))),
                                          std::min(1.0f, kZombie.botTurnRate * step)));
    if (rb.IsValid()) {
        // The push goes along the current facing, not straight at the target, so a zombie that has
        // not finished turning swings round in a curve.
        rb->AddForce(glm::vec2(GetTransform().Right()) * AiSpeed);
    }
}

// Entries 0 to 3 are the people's zombies and 4 to 6 the bots'. Seats fill with people in the
// order Red, Blue, Green, Yellow. With two people, Green is a bot and gives 5; with three, Green
// is a person and gives 2. Red has no bot entry.
int ZombieScript1::ReplacementFor(const std::string& caught, int playerNumers) {
    if (caught == "PlayerRed") {
        return 0;
    }
    if (caught == "PlayerBlue") {
        return playerNumers <= 1 ? 4 : 1;
    }
    if (caught == "PlayerGreen") {
        return playerNumers <= 2 ? 5 : 2;
    }
    if (caught == "PlayerYellow") {
        return playerNumers <= 3 ? 6 : 3;
    }
    return -1;
}

void ZombieScript1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!IsMove || !collision.CompareTag("Player") || !collision.gameObject.IsValid()) {
        return;
    }
    engine::GameObject& figure = *collision.gameObject.Get();
    // Two zombies on one figure in the same step: the first catch counts, the second finds it taken.
    auto* living = figure.GetComponent<ZombiePlayer>();
    // TakeCatch marks the figure as caught, so it is asked last, once the zombie is known to be
    // hunting and the object to be a living figure.
    if (living == nullptr || !living->TakeCatch()) {
        return;
    }
    Catch(figure);
}

void ZombieScript1::Catch(engine::GameObject& figure) {
    // Place, facing and name are copied before the figure is destroyed, since the smoke, the new
    // zombie and the controller all need them.
    const glm::vec3 at = figure.GetTransform().Position();
    const glm::quat facing = figure.GetTransform().Rotation();
    if (SmokePrefab) {
        engine::Instantiate(SmokePrefab, at, facing);
    }
    if (Source.IsValid() && MushroomSound) {
        Source->SetVolume(kZombie.catchVolume);
        Source->PlayOneShot(MushroomSound);
    }
    const std::string name = figure.Name();
    const int replacement = ReplacementFor(name, PlayerNumers);
    // A name that is no seat's gives -1 and an entry may be empty; in both cases no zombie is
    // made, but the figure still goes out.
    if (replacement >= 0 && ZombiePrefab[static_cast<size_t>(replacement)]) {
        engine::Instantiate(ZombiePrefab[static_cast<size_t>(replacement)], at, facing);
    }
    // Counts only rounds with a single person, whose figure is PlayerRed.
    if (name == "PlayerRed" && PlayerNumers == 1) {
        CountAchievement();
    }
    if (ZombieGameController.IsValid()) {
        ZombieGameController->AddName(name);
    }
    engine::Destroy(&figure);
}

void ZombieScript1::CountAchievement() {
    if (engine::Settings::GetInt("Achive36") != 0) {
        return;
    }
    const int catches = engine::Settings::GetInt("ZombieAchieve");
    // The count is stored up to one below the goal, and the next catch unlocks. With a goal of 5,
    // stored 3 becomes 4, and stored 4 unlocks and becomes 5. A stored 5 matches neither branch,
    // so the unlock is not repeated.
    if (catches + 1 < kZombie.achievementCatches) {
        engine::Settings::SetInt("ZombieAchieve", catches + 1);
    } else if (catches == kZombie.achievementCatches - 1) {
        shell::AchievUnlock::Unlock(kAchievement);
        engine::Settings::SetInt("ZombieAchieve", kZombie.achievementCatches);
    }
}

}  // namespace minigames
