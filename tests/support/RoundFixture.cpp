/*
 * Sets up a mini-game round on a harness and drives it to its start and its outcome. LoadRound
 * replaces harness_, so references taken from the previous one end there. StartRound builds on
 * LoadRound, and the other methods need a loaded scene first.
 */
#include "support/RoundFixture.h"

#include "shell/round/RunReport.h"
#include "shell/seats/Seats.h"

namespace testsupport {

void RoundFixture::LoadRound(const std::string& scene, const Seats& seats) {
    SceneHarness::Options options;
    options.seed = seats.seed;
    harness_ = std::make_unique<SceneHarness>(options);
    // The seats, the mode and the services are in place before Load, so the scene's objects find
    // them when they come up.
    harness_->Store().SetInt("PlayerNumers", seats.players);
    harness_->Store().SetInt("NeedBot", seats.needBot);
    harness_->Store().SetInt("IsCups", seats.cups);
    harness_->AddPersistentServices();
    harness_->Load(scene);
}

bool RoundFixture::StartRound(const std::string& scene, const Seats& seats) {
    LoadRound(scene, seats);
    // The controller gets one frame before its tutorial flag is read.
    harness_->Step(1);
    if (Round().IsTutorial) {
        harness_->Press("TutorialButton");  // as a person does on the first play
    }
    return harness_->StepUntil([this] { return Round().IsStart; }, 5.0f);
}

shell::RoundController& RoundFixture::Round() const {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    shell::RoundController* round =
        camera != nullptr ? camera->GetComponent<shell::RoundController>() : nullptr;
    if (round == nullptr) {
        throw std::logic_error("the scene has no round controller on its main camera");
    }
    return *round;
}

std::array<std::optional<int>, 4> RoundFixture::NewCounts() const {
    std::array<std::optional<int>, 4> counts;
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        const std::string key = shell::ColourKey(seat, "NewCount");
        if (harness_->Store().HasKey(key)) {
            // An unset key stays nullopt, which keeps it apart from a stored 0.
            counts[static_cast<size_t>(seat)] = harness_->Store().GetInt(key);
        }
    }
    return counts;
}

bool RoundFixture::PlayToOutcome(float maxSeconds) {
    return harness_->StepUntil([] { return !shell::RunReport::Outcome().is_null(); }, maxSeconds);
}

}  // namespace testsupport
