/*
 * Runs one pawn on the board, from the steps it is given until the turn passes on. Update handles
 * size and walking, while FixedUpdate looks up the cell under the pawn, raises leave, enter and
 * stay for it, and charges a step once enough time on cells has built up. IsCanMove lets the pawn
 * walk, and IsNewMove says that it has left the cell it started on, so that cells may count.
 * Punches, cups and turn changes are chains of short methods linked by Invoke. Keys, cups,
 * position and health are kept in Settings under the pawn's object name.
 */
#include "modes/board/BoardPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameChestScript.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardGameGameObjectSense.h"
#include "modes/board/BoardKeysTextPrefabScript.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/BoardRules.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/TrapGroupScript.h"
#include "shell/knockdown/HitController.h"
#include "shell/seats/StickHeld.h"

namespace modes {

namespace {

// Positive degrees turn counterclockwise: 0 leaves the local +y axis pointing up, 90 points it
// left and -90 points it right.
glm::quat AboutScreen(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace

// The object's name is part of each setting, so a pawn named Red stores "CupCountRed". Renaming
// the object cuts it off from what it stored.
std::string BoardPlayer::Key(std::string_view stem) const {
    return std::string(stem) + GetGameObject().Name();
}

void BoardPlayer::Awake() {
    CupCount = std::max(engine::Settings::GetInt(Key("CupCount"), 0), 0);
    // A stored 0 is kept as 0; the starting 30 keys are given only when nothing was stored.
    // Negative values are raised to 0.
    KeysCount = engine::Settings::HasKey(Key("KeysCount"))
                    ? std::max(engine::Settings::GetInt(Key("KeysCount")), 0)
                    : kStartKeys;
}

// Relies on Awake having loaded keys and cups, since it shows them at once.
void BoardPlayer::Start() {
    Steps = 0;
    ShowSteps();
    ShowKeys();
    ShowCups();
    // A stored goal of 0 or less is read as 1 cup.
    NeedCupCount = std::max(engine::Settings::GetInt("NeedCupCount", 3), 1);
    Health = engine::Settings::HasKey(Key("Health"))
                 ? std::clamp(engine::Settings::GetFloat(Key("Health")), 0.0f, kFullHealth)
                 : kFullHealth;
    // A pawn stored at no health would stand there dead: it comes back as from the cemetery.
    if (Health <= 0.0f) {
        Health = kFullHealth;
    }
    SetHealthBar();
    IsNewMove = false;
    glm::vec2 at = StartPos;
    // SetMyKeys writes x and y together, so the x entry alone tells whether a position was stored.
    if (engine::Settings::HasKey(Key("PositionxPos"))) {
        at = {engine::Settings::GetFloat(Key("PositionxPos")),
              engine::Settings::GetFloat(Key("PositionyPos"))};
        // A NaN or infinite coordinate would spread through each later move and cell lookup, so
        // the start position replaces it.
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
            at = StartPos;
        }
    }
    GetTransform().SetPosition({at, 0.0f});
    targetPosition = at;
    // Drawn once and reused: Freeze restarts BotMoveTime but leaves this wait as it is, so a bot
    // keeps its own pace of 1 to 2 seconds.
    BotNeedTime = engine::Random::Range(1.0f, 2.0f);
}

// Shrinks the pawn first and lets Grow bring it up to BigScale over the next second.
void BoardPlayer::OnEnable() {
    GetTransform().SetLocalScale(SmallScale);
    IsEnable = true;
    elapsed = 0.0f;
    IsDamage = false;
}

void BoardPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    Grow();
    ghostTime_ = std::max(ghostTime_ - dt, 0.0f);
    if (const BoardGameGameObjectSense* sensor = CheckTarget.Get()) {
        Puck = sensor->Puck;
    }
    // While a bonus is active BoardPlayerBonus steers the pawn, so normal walking stops. Growth,
    // the ghost timer and the sensor copy above still run.
    if (bonusCount != 0) {
        return;
    }
    if (IsAIPlayer) {
        WalkAsBot();
    } else {
        WalkByStick();
    }
}

void BoardPlayer::Grow() {
    if (!IsEnable) {
        return;
    }
    elapsed += engine::Time::DeltaTime();
    const glm::vec3 scale = GetTransform().LocalScale();
    // Blends from the current scale, not from SmallScale, so growth speeds up. With 0.1 s frames
    // from 0 to 1.65, the first frame gives 0.165 and the second 0.165 + 0.2 * 1.485 = 0.462.
    GetTransform().SetLocalScale(glm::mix(scale, BigScale, std::clamp(elapsed, 0.0f, 1.0f)));
    if (elapsed > 1.0f) {
        elapsed = 0.0f;
        IsEnable = false;
        GetTransform().SetLocalScale(BigScale);
    }
}

// Tells a tap from a walk by how long the stick is held: let go after 0.15 s it punches, held past
// 0.2 s it walks.
void BoardPlayer::WalkByStick() {
    const float dt = engine::Time::DeltaTime();
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (shell::StickHeld(stick)) {
        EnableCollider = true;
        // ClickTimer does not grow while the pawn may not move, so a stick held through someone
        // else's turn does not become a punch on release.
        if (!IsCanMove) {
            return;
        }
        ClickTimer += dt;
        if (ClickTimer > kTap && IsMove) {
            MoveBy(stick * MoveSpeed * dt);
            StepSound();
            if (engine::GameObject* body = Body.Get()) {
                // Stick right (1, 0) gives atan2(-1, 0), which is -90 degrees, so the body faces
                // right.
                const glm::quat toward = AboutScreen(glm::degrees(std::atan2(-stick.x, stick.y)));
                // Covers a share of the remaining angle each frame, about one sixth at 60 frames
                // per second. The cap at 1 keeps a long frame from turning past the goal.
                body->GetTransform().SetLocalRotation(
                    glm::slerp(body->GetTransform().LocalRotation(), toward, std::min(10.0f * dt, 1.0f)));
            }
        }
        return;
    }
    if (ClickTimer > 0.0f && ClickTimer <= kTap) {
        PlayHitAnimation();
    }
    ClickTimer = 0.0f;
}

// A bot waits BotNeedTime before its first stride of a turn and then walks each frame, as
// BotMoveTime goes back to 0 only in Freeze or when a flight lands.
void BoardPlayer::WalkAsBot() {
    if (!IsCanMove) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    BotMoveTime += dt;
    if (BotMoveTime < BotNeedTime) {
        return;
    }
    EnableCollider = true;
    BotStep(Body.Get());
}

// Shared by walking and flight: the caller passes the body or the rocket as the object to turn.
void BoardPlayer::BotStep(engine::GameObject* turned) {
    const float dt = engine::Time::DeltaTime();
    const modes::BoardGameController* board = BoardGameController.Get();
    // The link picked in EnterCell comes first. Without it, a pawn already on a cell keeps its
    // last targetPosition.
    if (const BoardCircleScript* next = NextPosition.Get()) {
        targetPosition = glm::vec2(next->GetTransform().Position());
    } else if (board != nullptr && cell_ < 0) {
        // Off the path (a new game's start, the cemetery): back to the nearest cell first.
        targetPosition =
            board->Map()
                .cells[static_cast<size_t>(board->Map().NearestCell(glm::vec2(GetTransform().Position())))]
                .at;
    }
    const glm::vec2 at(GetTransform().Position());
    const glm::vec2 away = at - targetPosition;
    // Normalizing a zero vector would give NaN, so a pawn that has arrived stays where it is.
    if (glm::length(away) < 0.001f) {
        return;
    }
    const glm::vec2 dir = -glm::normalize(away);
    if (turned != nullptr) {
        turned->GetTransform().SetLocalRotation(AboutScreen(glm::degrees(std::atan2(away.x, -away.y))));
    }
    // The last stride is cut to the distance left, so the bot lands on the target and does not
    // swing back and forth across it.
    const float stride = std::min(MoveSpeed * dt, glm::length(away));
    GetTransform().SetPosition({at + dir * stride, 0.0f});
    StepSound();
}

void BoardPlayer::MoveBy(glm::vec2 offset) {
    glm::vec2 at = glm::vec2(GetTransform().Position()) + offset;
    if (const modes::BoardGameController* board = BoardGameController.Get()) {
        // Without a board there are no bounds and the offset is applied in full.
        at = glm::clamp(at, board->AreaMin(), board->AreaMax());
    }
    GetTransform().SetPosition({at, 0.0f});
}

// Called on each moving frame, it plays at most one of the two step sounds per quarter second.
void BoardPlayer::StepSound() {
    StepTimer += engine::Time::DeltaTime();
    if (StepTimer >= 0.25f) {
        StepTimer = 0.0f;
        Play(engine::Random::Value() < 0.5f ? Step1 : Step2);
    }
}

// Cell events come from comparing the map cell under the pawn with the last one seen. Without a
// board there are no cells, punches or contacts.
void BoardPlayer::FixedUpdate() {
    const modes::BoardGameController* board = BoardGameController.Get();
    if (board == nullptr) {
        return;
    }
    const int cell = board->Map().CellAt(glm::vec2(GetTransform().Position()));
    if (cell != cell_) {
        // Leave runs before enter, so that EnterCell can still clear the IsNewMove that LeaveCell
        // has just set. From -1, off the path, there is nothing to leave.
        if (cell_ >= 0) {
            LeaveCell(cell_);
        }
        cell_ = cell;
        if (cell >= 0) {
            EnterCell(cell);
        }
    }
    if (cell_ >= 0) {
        StayOnCell(cell_);
    }
    if (punching_) {
        Punch();
    }
    if (IsAIPlayer && IsCanMove && bonusCount == 0) {
        BotContacts();
    }
}

void BoardPlayer::EnterCell(int index) {
    // The cell a pawn stands on when the board comes back never counts.
    if (!EnableCollider) {
        IsNewMove = false;
    }
    BoardCircleScript* cell = BoardGameController->Cell(index);
    if (cell == nullptr || !IsAIPlayer || cell->NextTarget.empty()) {
        return;
    }
    // The upper bound is left out, so three links give a pick of 0, 1 or 2. A cell without links
    // keeps the earlier NextPosition.
    const int pick = engine::Random::Range(0, static_cast<int>(cell->NextTarget.size()));
    NextPosition = cell->NextTarget[static_cast<size_t>(pick)];
}

// Going off a cell while hurt or teleporting is not a walked move, so it does not open counting.
void BoardPlayer::LeaveCell(int /*index*/) {
    if (!IsDamage && !IsNewMove && !IsTeleport) {
        IsNewMove = true;
    }
}

void BoardPlayer::StayOnCell(int index) {
    BoardCircleScript* cell = BoardGameController->Cell(index);
    if (cell == nullptr || IsDamage || !IsNewMove || IsTeleport) {
        return;
    }
    // A flight can meet chests even when the pawn may not walk; otherwise nothing counts in that
    // state.
    if (!IsCanMove) {
        if (bonusCount == BoardPlayerBonus::kFlight) {
            FlyOverCell(*cell);
        }
        return;
    }
    // CountedBy holds the last pawn that counted this cell. It keeps a standing pawn from paying a
    // step again and again, and the cell opens to it again once another pawn counts it.
    if (cell->CountedBy == GetGameObject().Name()) {
        return;
    }
    Staytimer += engine::Time::DeltaTime();
    if (Staytimer >= (cell->CellTag == "Track3" ? kChestDwell : kDwell)) {
        CountCell(*cell);
    }
}

void BoardPlayer::FlyOverCell(BoardCircleScript& cell) {
    // A flight counts no steps; it only stops at a chest it can buy a cup from.
    if (cell.CellTag != "Track3" || cell.CountedBy == GetGameObject().Name()) {
        return;
    }
    Staytimer += engine::Time::DeltaTime();
    if (Staytimer < kTap) {
        return;
    }
    cell.ChangeColor();
    if (KeysCount >= kKeysPerCup && cell.IsReady) {
        // The flight is ended before the cup is taken, so bonusCount is clear and the body is
        // visible again when the cup pause begins.
        if (BoardPlayerBonus* bonus = Bonuses.Get()) {
            bonus->LandOnChest();
        }
        TakeCup(cell);
    }
    // Marked even when no cup was bought, so a pawn short of keys does not try the same chest on
    // each tick.
    cell.CountedBy = GetGameObject().Name();
    Staytimer = 0.0f;
}

// Buying a cup takes the place of the step charge. A chest that is not ready or costs too much
// uses a step like other cells, and during a bonus no step is charged.
void BoardPlayer::CountCell(BoardCircleScript& cell) {
    cell.ChangeColor();
    const bool chest = cell.CellTag == "Track3";
    if (chest && KeysCount >= kKeysPerCup && cell.IsReady) {
        TakeCup(cell);
    } else if (bonusCount == 0) {
        --Steps;
        // With 2 steps left the count falls to 1 and the walk goes on; with 1 left it reaches 0
        // and the turn ends here.
        if (Steps < 1) {
            Steps = 0;
            // The turn is closed before the cell's effect, so a blast meets a pawn that can no
            // longer walk and the next turn is already scheduled.
            StandPlayer();
            BoardGameController->DeactivateJoystick();
            StopEffect(cell);
        }
        ShowSteps();
    }
    cell.CountedBy = GetGameObject().Name();
    Staytimer = 0.0f;
}

// Callers must have checked for 50 keys and a ready chest; 73 keys become 23. Clearing IsReady
// keeps the chest from being sold twice. The cup is stored at once, while the keys wait for
// SetMyKeys.
void BoardPlayer::TakeCup(BoardCircleScript& cell) {
    cell.IsReady = false;
    Steps = 0;
    ShowSteps();
    ++CupCount;
    engine::Settings::SetInt(Key("CupCount"), CupCount);
    ShowCups();
    KeysCount -= kKeysPerCup;
    ShowKeys();
    IsCanMove = false;
    Freeze();
    BoardGameController->DeactivateJoystick();
    Invoke(&BoardPlayer::CupDecision, kCupPause);
}

// Runs after the cup pause. With a goal of 3, the first two cups lead to a new chest and the third
// wins.
void BoardPlayer::CupDecision() {
    if (CupCount >= NeedCupCount) {
        WinGame();
    } else {
        StandPlayerCup();
    }
}

// Applies the cell on which the last step was spent. Tags not listed, such as an unbought chest's
// "Track3", give nothing.
void BoardPlayer::StopEffect(BoardCircleScript& cell) {
    const glm::vec2 at(cell.GetTransform().Position());
    if (cell.CellTag == "Track1") {
        if (BordBonusController* bag = Bag.Get()) {
            bag->AddBonus();
        }
    } else if (cell.CellTag == "Track2") {
        // At full health the cell is silent and shows no effect.
        if (Health < kFullHealth) {
            Play(HealthSound);
            Effect(HealthEffect, glm::vec2(GetTransform().Position()));
            AddHealth(kHealthCell);
        }
    } else if (cell.CellTag == "Wheels") {
        const int gain = engine::Random::Range(1, 6);
        FloatingKeys(at, gain, true);
        KeysCount = BoardRules::GainKeys(KeysCount, gain);
        ShowKeys();
        Play(AddKeySound);
    } else if (cell.CellTag == "Hazard") {
        // The roll is 1 to 10: 3 in 10 take keys, the rest explode. A shield cancels the key loss
        // without being used up.
        if (engine::Random::Range(1, 11) <= 3) {
            if (!IsShield) {
                LoseKeysShown(engine::Random::Range(3, 11), at);
            }
        } else {
            Explode(at);
        }
    } else if (cell.CellTag == "Ball") {
        TrapCell(cell);
    }
}

// The first pawn to stop here takes the trap group. Its owner stops for free afterwards, and other
// pawns lose keys to the owner or are blown up.
void BoardPlayer::TrapCell(BoardCircleScript& cell) {
    TrapGroupScript* trap = BoardGameController->Trap(cell.TrapGroup);
    const glm::vec2 at(cell.GetTransform().Position());
    if (trap == nullptr) {
        return;
    }
    if (!trap->IsOwned()) {
        trap->SetHazard(*this, ColorCount);
        return;
    }
    if (trap->KeyName == GetGameObject().Name()) {
        return;
    }
    // The shield is part of this test, so a shielded pawn goes to the explosion even on a roll of
    // 3 or less.
    if (engine::Random::Range(1, 11) <= 3 && !IsShield) {
        const int loss = engine::Random::Range(3, 11);
        LoseKeysShown(loss, at);
        if (BoardPlayer* owner = trap->Owner()) {
            // The owner receives the rolled loss itself, from 3 to 10, whatever the change in the
            // victim's count.
            owner->AddTrapKeys(loss);
        }
    } else {
        Explode(at);
    }
}

void BoardPlayer::LoseKeysShown(int amount, glm::vec2 at) {
    KeysCount = BoardRules::LoseKeys(KeysCount, amount);
    FloatingKeys(at, amount, false);
    ShowKeys();
    Play(RemoveKeySound);
}

void BoardPlayer::Explode(glm::vec2 at) {
    Effect(ExplosionPrefab, at);
    // The damage comes from this direct call, whether or not an explosion effect is set.
    HitByExplosion();
}

void BoardPlayer::FloatingKeys(glm::vec2 at, int amount, bool gain) {
    if (!KeyPreab) {
        return;
    }
    engine::GameObject* label = engine::Instantiate(KeyPreab, {at, 0.0f}, glm::quat(1, 0, 0, 0));
    if (auto* text = label->GetComponent<BoardKeysTextPrefabScript>()) {
        // The amount is set first because the next call puts the label to use. It stays positive;
        // the call chosen tells gain from loss.
        text->KeysCount = amount;
        gain ? text->AddKeys() : text->RemoveKeys();
    }
}

void BoardPlayer::Effect(const engine::Template& effect, glm::vec2 at) {
    if (effect) {
        engine::Instantiate(effect, {at, 0.0f}, glm::quat(1, 0, 0, 0));
    }
}

void BoardPlayer::AddSteps(int value) {
    // Replaces the count, so steps left from an earlier roll are not carried over.
    Steps = value;
    ShowSteps();
}

// Closes the turn and passes it on after 2 seconds. IsNewMove is cleared so the cell stood on
// cannot count until the pawn walks off it.
void BoardPlayer::StandPlayer() {
    IsNewMove = false;
    Invoke(&BoardPlayer::NextPlayerMove, 2.0f);
    Freeze();
    IsCanMove = false;
}

void BoardPlayer::NextPlayerMove() {
    if (modes::BoardGameController* board = BoardGameController.Get()) {
        board->PlayerMove();
    }
}

// Clearing ClickTimer keeps a stick let go after the turn from punching; clearing BotMoveTime
// makes a bot wait again next turn.
void BoardPlayer::Freeze() {
    BotMoveTime = 0.0f;
    ClickTimer = 0.0f;
}

// Starts a swing of 0.8 s: 0.15 s squashed, 0.5 s able to hit, 0.15 s to recover. Movement is off
// until HitDone, which also keeps a second swing from starting.
void BoardPlayer::PlayHitAnimation() {
    IsCanMove = false;
    Play(HitSound1);
    if (engine::GameObject* body = Body.Get()) {
        body->GetTransform().SetLocalScale(glm::vec3(1.15f, 0.9f, 1.0f));
    }
    Invoke(&BoardPlayer::HitOn, 0.15f);
}

void BoardPlayer::HitOn() {
    punching_ = true;
    // Each swing starts with an empty list, so a pawn hit last time can be hit again.
    punched_.clear();
    Invoke(&BoardPlayer::HitOff, 0.5f);
}

void BoardPlayer::HitOff() {
    punching_ = false;
    if (engine::GameObject* body = Body.Get()) {
        body->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    Invoke(&BoardPlayer::HitDone, 0.15f);
}

void BoardPlayer::HitDone() {
    IsCanMove = true;
}

// Runs on each fixed tick of the swing; punched_ limits it to one hit per pawn. A distance of
// exactly 1.0 still hits.
void BoardPlayer::Punch() {
    for (BoardPlayer* other : BoardGameController->Pawns()) {
        if (other == this || !other->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const bool already = std::any_of(punched_.begin(), punched_.end(), [&](const engine::ObjectRef& hit) {
            return hit.Get() == &other->GetGameObject();
        });
        if (already || glm::distance(glm::vec2(other->GetTransform().Position()),
                                     glm::vec2(GetTransform().Position())) > kPunchReach) {
            continue;
        }
        punched_.emplace_back(&other->GetGameObject());
        other->HitByPunch();
    }
}

void BoardPlayer::BotContacts() {
    for (BoardPlayer* other : BoardGameController->Pawns()) {
        if (other == this || other->Ghost() || !other->GetGameObject().ActiveInHierarchy() ||
            glm::distance(glm::vec2(other->GetTransform().Position()), glm::vec2(GetTransform().Position())) >
                kContactReach) {
            continue;
        }
        // An even chance, 1 or 2, of punching an unshielded pawn, and then the pass ends.
        // Otherwise the other pawn is passed by for two seconds, so the roll is not repeated on
        // each tick.
        if (!other->IsShield && engine::Random::Range(1, 3) == 1) {
            ClickTimer = 0.0f;
            PlayHitAnimation();
            return;
        }
        other->RemoveCircleCollider();
    }
}

void BoardPlayer::RemoveCircleCollider() {
    // The pawn stops counting as in the way for two seconds.
    ghostTime_ = 2.0f;
}

// A punch costs no health and does not use up a shield.
void BoardPlayer::HitByPunch() {
    if (IsShield) {
        Play(DisableSound);
        return;
    }
    IsDamage = true;
    Effect(HitEffect, glm::vec2(GetTransform().Position()));
    if (shell::HitController* knock = HitController.Get()) {
        knock->WispinHitMoney();
    }
}

void BoardPlayer::HitByExplosion() {
    // A pawn already hurt or teleporting takes no further blast, so overlapping explosions count
    // once.
    if (IsDamage || IsTeleport) {
        return;
    }
    if (IsShield) {
        ShieldTakesHit();
        return;
    }
    IsDamage = true;
    TakeDamage(30.0f);
}

void BoardPlayer::HitByAttack() {
    if (IsDamage || IsTeleport) {
        return;
    }
    if (IsShield) {
        ShieldTakesHit();
        return;
    }
    IsDamage = true;
    TakeDamage(40.0f);
}

// Has no test for IsDamage or IsTeleport, unlike the blasts, so a rocket takes 20 health even from
// a pawn already hurt.
void BoardPlayer::HitByRocket(glm::vec2 at) {
    Effect(HitEffect, at);
    if (IsShield) {
        if (BoardPlayerBonus* bonus = Bonuses.Get()) {
            bonus->Invoke(&BoardPlayerBonus::DeactivateShield, kShieldDrop);
        }
        return;
    }
    TakeDamage(20.0f);
    IsDamage = true;
}

// The shield falls half a second later and still guards the pawn until then.
void BoardPlayer::ShieldTakesHit() {
    Effect(HitEffect, glm::vec2(GetTransform().Position()));
    if (BoardPlayerBonus* bonus = Bonuses.Get()) {
        bonus->Invoke(&BoardPlayerBonus::DeactivateShield, kShieldDrop);
    }
}

void BoardPlayer::RestoreSize() {
    Invoke(&BoardPlayer::EnablePlayerSize, 2.0f);
}

void BoardPlayer::EnablePlayerSize() {
    // Grow continues from whatever scale the pawn has now; unlike OnEnable, nothing shrinks it
    // first.
    elapsed = 0.0f;
    IsEnable = true;
}

// Exactly 0 counts as dead: 30 health less a blast of 30 sends the pawn to the cemetery. The bar
// is drawn last, after negative health is set to 0.
void BoardPlayer::TakeDamage(float damage) {
    Health -= damage;
    shell::HitController* knock = HitController.Get();
    if (Health > 0.0f) {
        if (knock != nullptr) {
            knock->WispinHitMoney();
        }
    } else {
        Health = 0.0f;
        Effect(DeathPrefab, glm::vec2(GetTransform().Position()));
        if (knock != nullptr) {
            knock->MoveToCemetery();
        }
    }
    SetHealthBar();
}

void BoardPlayer::AddHealth(float amount) {
    Health = std::min(Health + amount, kFullHealth);
    SetHealthBar();
}

void BoardPlayer::RestoreHealth() {
    Health = kFullHealth;
    SetHealthBar();
    // Only lowers the count: 75 keys become 30, while 12 stay 12.
    if (KeysCount > kKeysAfterCemetery) {
        KeysCount = kKeysAfterCemetery;
        ShowKeys();
    }
}

void BoardPlayer::SetHealthBar() {
    engine::GameObject* bar = HealthBar.Get();
    if (bar == nullptr) {
        return;
    }
    engine::Transform& transform = bar->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    // Only the width changes: 40 health gives 0.4, and the other axes keep their scale.
    scale.x = std::clamp(Health / kFullHealth, 0.0f, 1.0f);
    transform.SetLocalScale(scale);
}

// Awake reads back the keys and cups, Start the position and health, so this must run before the
// board is left.
void BoardPlayer::SetMyKeys() {
    engine::Settings::SetInt(Key("CupCount"), CupCount);
    engine::Settings::SetInt(Key("KeysCount"), KeysCount);
    engine::Settings::SetFloat(Key("PositionxPos"), GetTransform().Position().x);
    engine::Settings::SetFloat(Key("PositionyPos"), GetTransform().Position().y);
    engine::Settings::SetFloat(Key("Health"), Health);
}

void BoardPlayer::AddKeys(int amount) {
    // Starts from the stored count and overwrites the live one: with 40 stored and 55 live, the
    // gain is added to 40. The result is not stored here.
    const int saved = engine::Settings::GetInt(Key("KeysCount"), KeysCount);
    KeysCount = BoardRules::GainKeys(std::max(saved, 0), amount);
    ShowKeys();
}

void BoardPlayer::AddTrapKeys(int amount) {
    KeysCount = BoardRules::GainKeys(KeysCount, amount);
    ShowKeys();
}

void BoardPlayer::StandPlayerCup() {
    if (BoardGameChestScript* chest = BoardGameController->ActiveChest()) {
        chest->OpenChest();
    }
    Invoke(&BoardPlayer::NewChest, kChestOpenTime);
}

// Does not pass the turn itself; what follows is left to the board's next-chest call.
void BoardPlayer::NewChest() {
    IsNewMove = false;
    IsCanMove = false;
    Freeze();
    BoardGameController->InstansiateNextChest();
}

void BoardPlayer::WinGame() {
    if (BoardGameChestScript* chest = BoardGameController->ActiveChest()) {
        chest->OpenChest();
    }
    Invoke(&BoardPlayer::PlayGameOver, kChestOpenTime);
}

void BoardPlayer::PlayGameOver() {
    // The winner's name is set first so that it is in place when GameOver runs.
    BoardGameController->PlayerName = GetGameObject().Name();
    BoardGameController->GameOver();
}

void BoardPlayer::ShowKeys() {
    if (engine::Text* text = KeysText.Get()) {
        text->SetText(std::to_string(KeysCount));
    }
}

void BoardPlayer::ShowCups() {
    if (engine::Text* text = CupsText.Get()) {
        text->SetText(std::to_string(CupCount));
    }
}

void BoardPlayer::ShowSteps() {
    if (engine::Text* text = HudSteps.Get()) {
        text->SetText(std::to_string(Steps));
    }
}

void BoardPlayer::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace modes
