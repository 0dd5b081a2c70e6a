/*
 * Moves the llama's RectTransform leg by leg in Update, with positionCount as the current leg, and
 * turns taps into effects and presents. OnEnable puts it at the start, the end of leg 4 turns the
 * button on, and Tap counts hits only while that button is on. The bursting hit starts the gifts
 * at once; OpenBonus, a moment later, lets Update fly the last leg back to the start.
 */
#include "progression/rewards/LlamaPositionScript.h"

#include "engine/core/MoveTowards.h"
#include "engine/ui/RectTransform.h"
#include "progression/rewards/GiftController.h"
#include "progression/rewards/RewardShow.h"

namespace progression {

namespace {

engine::RectTransform* RectOf(engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>();
}

}  // namespace

void LlamaPositionScript::OnEnable() {
    if (engine::RectTransform* rect = RectOf(GetGameObject())) {
        rect->SetAnchoredPosition(StartPosition);
    }
    positionCount = 0;
    if (BoxCollider.IsValid()) {
        BoxCollider->SetInteractable(false);
    }
    RewardShow::Play(Source, WooshSound);
}

glm::vec2 LlamaPositionScript::LegTarget(int leg) const {
    // Listed in flight order. The at() call throws for a leg outside 0-5, so this table, the one
    // in LegStep and the loop bound in Update must keep the same length.
    const std::array<glm::vec2, 6> targets = {DownPosition, UpPosition,   DownPosition2,
                                              UpPosition2,  NeedPosition, StartPosition};
    return targets.at(static_cast<size_t>(leg));
}

float LlamaPositionScript::LegStep(int leg) const {
    // With time at 40 the steps are 40, 13.3, 10, 8 and 6.7, then 40 again for the way out.
    const std::array<float, 6> steps = {time, time / 3.0f, time * 0.25f, time / 5.0f, time / 6.0f, time};
    return steps.at(static_cast<size_t>(leg));
}

void LlamaPositionScript::Update() {
    engine::RectTransform* rect = RectOf(GetGameObject());
    if (rect == nullptr) {
        return;
    }
    // A fixed distance a frame, so the swoop looks the same whatever the frame time; the next leg
    // may begin in the frame the last one ended.
    while (positionCount < 6) {
        // The llama rests at NeedPosition until OpenBonus sets ReturnToStart.
        if (positionCount == 5 && !ReturnToStart) {
            return;
        }
        const glm::vec2 target = LegTarget(positionCount);
        const glm::vec2 next = engine::MoveTowards(rect->AnchoredPosition(), target, LegStep(positionCount));
        rect->SetAnchoredPosition(next);
        // A leg ends only on exact equality, which relies on MoveTowards landing on the target
        // instead of passing it.
        if (next != target) {
            return;
        }
        if (positionCount == 4 && BoxCollider.IsValid()) {
            BoxCollider->SetInteractable(true);
        }
        ++positionCount;
    }
}

void LlamaPositionScript::Tap() {
    if (!BoxCollider.IsValid() || !BoxCollider->Interactable()) {
        return;
    }
    ++HitNum;
    if (HitNum < kTapsToBurst) {
        RewardShow::Play(Source, HitSound);
        Spawn(ConfettiDrop);
        if (Anim.IsValid()) {
            Anim->Play("LlamaShakeAnimation");
        }
        RewardShow::Show(LlamaLight, true);
        Spawn(Particles);
        Invoke(&LlamaPositionScript::DeactivateLight, 0.05f);
        return;
    }
    // Off before anything else, so a further tap cannot burst the llama and open gifts again.
    BoxCollider->SetInteractable(false);
    RewardShow::Play(Source, BrokenSound);
    Invoke(&LlamaPositionScript::OpenBonus, 0.35f);
    Spawn(Particles);
    Spawn(Confetti);
    Spawn(LlamaExplosion);
    RewardShow::Show(LlamaGroup, false);
    if (Gifts.IsValid()) {
        // OpenGift takes no argument, so the count has to be in place before the call.
        Gifts->OpenGiftCount = MyCount;
        Gifts->OpenGift();
    }
}

void LlamaPositionScript::Spawn(const engine::Template& effect) {
    if (!effect) {
        return;
    }
    engine::GameObject* made = effect.build();
    made->GetTransform().SetParent(GetGameObject().GetTransform().Parent(), false);
    engine::RectTransform* rect = RectOf(*made);
    engine::RectTransform* own = RectOf(GetGameObject());
    if (rect != nullptr && own != nullptr) {
        // Sharing the llama's anchors gives both positions the same origin: an effect built at (0,
        // 50) for a llama at (10, 200) lands at (10, 250).
        rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
        rect->SetAnchoredPosition(own->AnchoredPosition() + rect->AnchoredPosition());
    }
}

void LlamaPositionScript::DeactivateLight() {
    RewardShow::Show(LlamaLight, false);
}

void LlamaPositionScript::OpenBonus() {
    ReturnToStart = true;
    RewardShow::Play(Source, OpeningSound);
}

}  // namespace progression
