#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace shell {

// Knocks one player figure down and brings it back: the figure is hidden, a limp copy lies in
// its place, and delayed calls (scaled time, so a pause stretches them) show it again. Keep this
// component off the figure itself, so it goes on working while the figure is hidden.
//   WispinHit        HitSound, back after waitTime (1.5 s)
//   WispinHitMoney   CarHitSound, back after 1.5 s, or 3.5 s on the board
//   PrisonHit        no sound, back at HomeTransform after 2.5 s, spawn effect for 1.5 s
//   MoveToCemetery   board pawn out: at the cemetery after 2 s, back with full health at 3 s
// A figure that has been destroyed is left alone by every step.
class HitController : public engine::Component {
public:
    static constexpr float kMoneyWait = 1.5f;
    static constexpr float kBoardMoneyWait = 3.5f;
    static constexpr float kPrisonWait = 2.5f;
    static constexpr float kSpawnEffectTime = 1.5f;
    static constexpr float kCemeteryMoveDelay = 2.0f;
    static constexpr float kCemeteryRespawnDelay = 1.0f;

    float waitTime = 1.5f;
    engine::ObjectRef CemeteryTransform;
    bool IsBoardGame = false;
    float Waittimer = kMoneyWait;
    engine::ObjectRef WispinPrefab;  // the fallen figure, hidden between knock-downs
    engine::ObjectRef Player;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr HitSound;
    engine::AudioClipPtr CarHitSound;
    engine::ObjectRef HomeTransform;
    engine::ObjectRef SpawnAnimation;

    void Start() override;

    void WispinHit();
    void WispinHitMoney();
    void PrisonHit();
    void MoveToCemetery();

    // The steps the knock-downs schedule.
    void PlayerActive();
    void PrisonPlayerActive();
    void MoveCamera();
    void RespawnPlayer();

private:
    // The player figure, unless it has been destroyed.
    engine::GameObject* LivePlayer() const;
    void PlaceFallenFigure();
    void PlayOnce(const engine::AudioClipPtr& clip);
    engine::Routine DeactivateAnim();
};

}  // namespace shell
