#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace progression {

// The desktop's rewarded "video": a full-screen card over every scene. Scene time stands still
// while it shows; a countdown in real time runs down, the reward is earned when it completes, and
// then the close button ends the video and gives the game its time back.
class RewardedVideoCard : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;

    float Countdown = 5.0f;
    engine::Ref<engine::Image> Dial;
    engine::Ref<engine::Text> CountdownText;
    engine::ObjectRef RewardText;
    engine::ObjectRef CloseButton;
    engine::Ref<engine::RectTransform> Mascot;
    std::function<void()> OnEarned;
    std::function<void()> OnClosed;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The close button.
    void Close();

    bool IsEarned() const { return earned_; }
    float Remaining() const { return remaining_; }
    // The time scale that comes back when the card closes.
    float RestoreScale() const { return restoreScale_; }

private:
    void HoldTime();
    void Animate();

    float remaining_ = 0.0f;
    float elapsed_ = 0.0f;
    float restoreScale_ = 1.0f;
    bool holding_ = false;
    bool earned_ = false;
    bool closed_ = false;
    glm::vec2 mascotRest_{0.0f};
};

// Builds the card on a canvas of its own, above every screen and kept across scene loads.
RewardedVideoCard* BuildRewardedVideoCard(float countdownSeconds);

}  // namespace progression
