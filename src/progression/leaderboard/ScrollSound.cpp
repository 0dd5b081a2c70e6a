/*
 * Plays a sound as a list scrolls, by comparing the content's position in each frame with the
 * position at the last click.
 */
#include "progression/leaderboard/ScrollSound.h"

#include "progression/rewards/RewardShow.h"

namespace progression {

void ScrollSound::Start() {
    if (Content.IsValid()) {
        StartPos = Content->AnchoredPosition();
    }
}

void ScrollSound::Update() {
    if (!Content.IsValid()) {
        return;
    }
    RectTransform = Content->AnchoredPosition();
    if (glm::distance(StartPos, RectTransform) > offset) {
        ++Clicks;
        RewardShow::Play(ScrollSource, SourceClip);
        // Measuring restarts from the current position, so a jump of 20 units within one frame
        // gives one click, not four.
        StartPos = RectTransform;
    }
}

}  // namespace progression
