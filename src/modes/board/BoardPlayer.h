#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/knockdown/RespawnHealth.h"
#include "shell/seats/ColorCountReceiver.h"

namespace shell {
class HitController;
}

namespace modes {

class BoardCircleScript;
class BoardGameController;
class BoardGameGameObjectSense;
class BoardPlayerBonus;
class BordBonusController;

// A seat's pawn on the Adventure board: it walks its rolled steps (a person by stick, a bot
// along the cells' links), counts the cells it dwells on, takes what the last cell gives, holds
// keys, cups and health, and stores itself before a mini-game so the board comes back as it was.
class BoardPlayer : public engine::Component, public shell::ColorCountReceiver, public shell::RespawnHealth {
public:
    static constexpr float kFullHealth = 100.0f;
    static constexpr int kKeysAfterCemetery = 30;
    static constexpr int kStartKeys = 30;
    static constexpr int kKeysPerCup = 50;
    static constexpr float kDwell = 0.33f;
    static constexpr float kChestDwell = 0.31f;
    static constexpr float kTap = 0.2f;
    static constexpr float kHealthCell = 40.0f;
    static constexpr float kPunchReach = 1.0f;
    static constexpr float kContactReach = 0.7f;
    static constexpr float kCupPause = 0.8f;
    static constexpr float kChestOpenTime = 3.0f;
    static constexpr float kShieldDrop = 0.5f;

    // Keys, cups, health and their displays.
    int KeysCount = kStartKeys;
    int CupCount = 0;
    int NeedCupCount = 3;
    float Health = kFullHealth;
    engine::ObjectRef HealthBar;  // its horizontal scale shows Health / 100
    engine::Ref<engine::Text> KeysText;
    engine::Ref<engine::Text> CupsText;
    engine::Ref<engine::Text> HudSteps;
    int ColorCount = 0;  // the seat's 1-based palette number, written by the seat colouring
    glm::vec2 StartPos{0.0f};

    // Walking.
    int Steps = 0;
    bool IsCanMove = false;
    bool IsNewMove = false;
    bool EnableCollider = false;
    float Staytimer = 0.0f;
    bool IsAIPlayer = false;
    engine::Ref<BoardCircleScript> NextPosition;
    glm::vec2 targetPosition{0.0f};
    float BotMoveTime = 0.0f;
    float BotNeedTime = 1.0f;
    float MoveSpeed = 2.6f;
    bool IsMove = true;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float ClickTimer = 0.0f;
    float StepTimer = 0.0f;
    int bonusCount = 0;
    bool IsDamage = false;
    bool IsTeleport = false;
    bool IsShield = false;
    bool IsEnable = false;
    float elapsed = 0.0f;
    glm::vec3 SmallScale{0.0f};
    glm::vec3 BigScale{1.65f};

    engine::Ref<modes::BoardGameController> BoardGameController;
    engine::Ref<BordBonusController> Bag;
    engine::Ref<BoardPlayerBonus> Bonuses;
    engine::Ref<BoardGameGameObjectSense> CheckTarget;  // a bot's sensor
    engine::ObjectRef Puck;                             // a bot's target, copied from its sensor
    engine::Ref<shell::HitController> HitController;
    engine::ObjectRef Body;  // turned toward the walk; the hat and name stay upright
    engine::Template HitEffect;
    engine::Template DeathPrefab;
    engine::Template ExplosionPrefab;
    engine::Template HealthEffect;
    engine::Template KeyPreab;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr Step1;
    engine::AudioClipPtr Step2;
    engine::AudioClipPtr HitSound1;
    engine::AudioClipPtr AddKeySound;
    engine::AudioClipPtr RemoveKeySound;
    engine::AudioClipPtr HealthSound;
    engine::AudioClipPtr DisableSound;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void AddSteps(int value);
    void StandPlayer();
    void NextPlayerMove();
    void PlayHitAnimation();
    void RemoveCircleCollider();

    void SetMyKeys();
    void AddKeys(int amount);
    void AddTrapKeys(int amount);
    void AddHealth(float amount);
    void TakeDamage(float damage);
    // Full health again, and never more than 30 keys.
    void RestoreHealth() override;
    void ReceiveColorCount(int colorCount) override { ColorCount = colorCount; }
    void SetHealthBar();
    void StandPlayerCup();
    void NewChest();
    void WinGame();
    void PlayGameOver();

    // The contact rules: a cell's blast set off by this pawn, and another pawn's punch.
    void HitByExplosion();
    void HitByPunch();
    // An attack bonus's blast (the attacker's own pawn is never asked) and a rocket's hit.
    void HitByAttack();
    void HitByRocket(glm::vec2 at);
    // Grows back in two seconds after a teleport.
    void RestoreSize();
    void EnablePlayerSize();

    // Moves by the offset, kept on the board.
    void MoveBy(glm::vec2 offset);
    // A bot's stride toward its next cell at MoveSpeed, with `turned` facing the way.
    void BotStep(engine::GameObject* turned);

    int CurrentCell() const { return cell_; }
    bool Ghost() const { return ghostTime_ > 0.0f; }

    // The delayed steps.
    void CupDecision();
    void HitOn();
    void HitOff();
    void HitDone();

private:
    std::string Key(std::string_view stem) const;
    void ShowKeys();
    void ShowCups();
    void ShowSteps();
    void Grow();
    void WalkByStick();
    void WalkAsBot();
    void StepSound();
    void EnterCell(int cell);
    void LeaveCell(int cell);
    void StayOnCell(int cell);
    void FlyOverCell(BoardCircleScript& cell);
    void CountCell(BoardCircleScript& cell);
    void TakeCup(BoardCircleScript& cell);
    void StopEffect(BoardCircleScript& cell);
    void TrapCell(BoardCircleScript& cell);
    void LoseKeysShown(int amount, glm::vec2 at);
    void Explode(glm::vec2 at);
    void FloatingKeys(glm::vec2 at, int amount, bool gain);
    void Effect(const engine::Template& effect, glm::vec2 at);
    void Punch();
    void BotContacts();
    void Play(const engine::AudioClipPtr& clip);
    void Freeze();
    void ShieldTakesHit();

    int cell_ = -1;
    bool punching_ = false;
    std::vector<engine::ObjectRef> punched_;
    float ghostTime_ = 0.0f;
};

}  // namespace modes
