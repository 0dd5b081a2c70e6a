/*
 * Builds and runs a card that freezes scene time, counts down in real time and reports first the
 * reward and then the closing. Awake takes over the time scale, Update drives the countdown, and
 * LateUpdate takes the scale back whenever something else changes it. The flag holding_ marks that
 * the card owes the game its time scale; Close or OnDestroy pays that back, whichever comes first.
 */
#include "progression/ads/RewardedVideoCard.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "shell/ui/UiKit.h"

namespace progression {

namespace {

using engine::GameObject;
using shell::ui::Palette;

constexpr float kTwoPi = 6.2831853f;

}  // namespace

void RewardedVideoCard::Awake() {
    // The old scale is saved before it is overwritten with 0. Countdown is copied here too, so it
    // must be assigned before Awake runs; the builder does so inside its batch.
    restoreScale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    holding_ = true;
    remaining_ = Countdown;
}

void RewardedVideoCard::Start() {
    if (Mascot.IsValid()) {
        // The resting place is the base of each bob in Animate, so the offsets do not add up from
        // frame to frame.
        mascotRest_ = Mascot->AnchoredPosition();
    }
}

void RewardedVideoCard::Update() {
    if (closed_) {
        return;
    }
    // Unscaled time, because the card itself holds the time scale at 0 and a scaled step would
    // never advance the countdown.
    const float step = engine::Time::UnscaledDeltaTime();
    elapsed_ += step;
    if (!earned_) {
        remaining_ = std::max(0.0f, remaining_ - step);
        if (CountdownText.IsValid()) {
            // Rounded up, so 4.2 s left shows 5 and 0 appears only when the countdown is over.
            CountdownText->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
        }
        if (Dial.IsValid()) {
            // The share of time left, so 2 s of 5 fills 0.4 of the ring. The test avoids a
            // division by zero when the countdown is 0.
            Dial->SetFillAmount(Countdown > 0.0f ? remaining_ / Countdown : 0.0f);
        }
        // Runs once, because earned_ closes the enclosing branch from the next frame on. A
        // countdown of 0 or less earns the reward in the first Update.
        if (remaining_ <= 0.0f) {
            earned_ = true;
            if (Dial.IsValid()) {
                Dial->GetGameObject().SetActive(false);
            }
            if (RewardText.IsValid()) {
                RewardText->SetActive(true);
            }
            if (CloseButton.IsValid()) {
                CloseButton->SetActive(true);
            }
            if (OnEarned) {
                OnEarned();
            }
        }
    }
    Animate();
}

void RewardedVideoCard::LateUpdate() {
    HoldTime();
}

// Whatever the scene asks for meanwhile (a new scene, a pause panel) is what comes back at the
// end; until then scene time stays at 0.
void RewardedVideoCard::HoldTime() {
    // A scale of 1 set by a new scene is remembered for the end and then replaced by 0 again.
    if (holding_ && engine::Time::TimeScale() != 0.0f) {
        restoreScale_ = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
    }
}

// The card runs in real time, since the scene's clips stand still with it.
void RewardedVideoCard::Animate() {
    if (!Mascot.IsValid()) {
        return;
    }
    const float bob = std::sin(kTwoPi * 1.2f * elapsed_);
    Mascot->SetAnchoredPosition(mascotRest_ + glm::vec2(0.0f, 16.0f * bob));
    // The tilt runs at half the rate of the bob, 0.6 against 1.2 swings a second, so one sway to
    // both sides, up to 6 degrees, spans two bobs.
    Mascot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 6.0f * std::sin(kTwoPi * 0.6f * elapsed_)});
    const float squash = 1.0f + 0.04f * bob;
    // Width and height change in opposite directions and add up to 2: at the top of the bob the
    // face is 0.96 wide and 1.04 high.
    Mascot->GetTransform().SetLocalScale({2.0f - squash, squash, 1.0f});
}

void RewardedVideoCard::Close() {
    // Refuses to close before the reward is earned, and ignores a second press, so OnClosed is
    // called at most once.
    if (closed_ || !earned_) {
        return;
    }
    closed_ = true;
    if (holding_) {
        // Cleared before the scale is restored, so that neither LateUpdate stops time again nor
        // OnDestroy restores it a second time while the object awaits destruction.
        holding_ = false;
        engine::Time::SetTimeScale(restoreScale_);
    }
    engine::Destroy(&GetGameObject());
    if (OnClosed) {
        OnClosed();
    }
}

void RewardedVideoCard::OnDestroy() {
    // Covers a card destroyed without Close; otherwise the game would stay at a time scale of 0.
    if (holding_) {
        holding_ = false;
        engine::Time::SetTimeScale(restoreScale_);
    }
}

RewardedVideoCard* BuildRewardedVideoCard(float countdownSeconds) {
    namespace ui = shell::ui;
    GameObject* canvas = ui::MakeCanvas("RewardedVideoCanvas", RewardedVideoCard::kSortOrder);
    engine::DontDestroyOnLoad(canvas);
    RewardedVideoCard* card = nullptr;
    // The card and its children are created as one batch, so that the fields set below are filled
    // in together with the component.
    engine::BuildBatch([&] {
        card = canvas->AddComponent<RewardedVideoCard>();
        card->Countdown = countdownSeconds;
        // The backdrop takes every pointer, so nothing under the card reacts.
        ui::MakeImage(canvas, "VideoBackdrop", ui::Fill(), Palette::Shade.WithAlpha(0.92f), "");
        GameObject* panel =
            &ui::MakeImage(canvas, "VideoPanel", ui::Centered({0, 0}, {1180, 820}), Palette::Card)
                 ->GetGameObject();
        ui::MakeLocalText(panel, "VideoTitle", ui::At({0.5f, 1}, {0, -80}, {1000, 100}), "VideoTitle", 64.0f,
                          Palette::Ink, engine::TextAnchor::MiddleCenter, true);

        GameObject* screen =
            &ui::MakeImage(panel, "VideoScreen", ui::Centered({0, 20}, {820, 420}), Palette::Background)
                 ->GetGameObject();
        ui::MakeImage(screen, "Confetti", ui::Centered({-300, 110}, {200, 200}), Palette::White, "Confetti");
        ui::MakeImage(screen, "Confetti2", ui::Centered({300, -100}, {200, 200}), Palette::White, "Confetti");
        // A friendly coin with a face that bobs while the countdown runs.
        engine::Image* face = ui::MakeImage(screen, "Mascot", ui::Centered({-150, 0}, {250, 250}),
                                            engine::Color::White(), "Coin");
        for (float side : {-1.0f, 1.0f}) {
            ui::MakeImage(&face->GetGameObject(), "Eye", ui::Centered({side * 42.0f, 30.0f}, {34, 46}),
                          Palette::Ink, "Circle");
        }
        engine::Image* smile = ui::MakeImage(&face->GetGameObject(), "Smile",
                                             ui::Centered({0, -6}, {130, 130}), Palette::Ink, "Ring");
        smile->SetFillMethod(engine::FillMethod::Radial);
        smile->SetFillOrigin(engine::FillOrigin::End);
        // Only 0.4 of the ring is drawn, which leaves an arc for the mouth.
        smile->SetFillAmount(0.4f);
        card->Mascot = face->GetComponent<engine::RectTransform>();

        engine::Image* dial =
            ui::MakeImage(screen, "VideoDial", ui::Centered({190, 0}, {230, 230}), Palette::Gold, "Ring");
        // Radial filling lets Update drain the ring through its fill amount.
        dial->SetFillMethod(engine::FillMethod::Radial);
        card->Dial = dial;
        card->CountdownText = ui::MakeText(&dial->GetGameObject(), "VideoCountdown", ui::Fill(),
                                           std::to_string(static_cast<int>(std::ceil(countdownSeconds))),
                                           110.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);

        engine::Text* reward = ui::MakeLocalText(
            screen, "VideoRewardEarned", ui::Centered({170, 0}, {420, 260}), "VideoRewardEarned", 60.0f,
            Palette::Gold, engine::TextAnchor::MiddleCenter, true);
        // The reward text and the close button start hidden; Update shows both in the step that
        // earns the reward.
        reward->GetGameObject().SetActive(false);
        card->RewardText = &reward->GetGameObject();

        engine::Button* close =
            ui::MakeButton(panel, "VideoCloseButton", ui::At({0.5f, 0}, {0, 110}, {480, 130}),
                           Palette::Primary, "ButtonClose", [ref = engine::Ref<RewardedVideoCard>(card)] {
                               // The button holds a Ref rather than the bare pointer, so a press
                               // after the card is gone does nothing.
                               if (ref.IsValid()) {
                                   ref->Close();
                               }
                           });
        close->GetGameObject().SetActive(false);
        card->CloseButton = &close->GetGameObject();
    });
    return card;
}

}  // namespace progression
