/*
 * Shows the points of a finished round on the seats' panels, crowns the winners and leads on to
 * the next scene. RevealSeat and RevealTeam read a round's points from the settings, add them to
 * ColorCount, then refresh the total and start the matching animation and sound. CrownTeams
 * compares those totals, so it belongs after the reveals. ReadLevelNames must have filled
 * Levelname before LoadGame uses it.
 */
#include "modes/tournament/StandingsBoard.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace modes {

namespace {

// Ignores an unset reference, so a panel may lack some of its parts.
void Show(const engine::ObjectRef& object, bool shown) {
    if (object.IsValid() && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void StandingsBoard::MainMenuButton() {
    PlayOnce(ButtonSound);
    engine::SceneManager::LoadScene(kMenuScene);
}

// Each call with positive points adds them again, so call it once per seat and round. With a total
// of 12 and 3 points, the panel shows 15 and a "+3" label rises.
int StandingsBoard::RevealSeat(int seat, const char* pointsKey) {
    Show(BlackLight[static_cast<size_t>(seat)], false);
    const int points = engine::Settings::GetInt(pointsKey);
    if (points > 0) {
        PlayOnce(CountPlusSound);
        // The sum comes before ShowTotal, which reads it back from ColorCount.
        ColorCount[static_cast<size_t>(seat)] += points;
        ShowTotal(seat, seat);
        Celebrate(seat, points);
        return Dance(seat);
    }
    if (points == 0) {
        PlayOnce(LuserSound);
        Sulk(seat);
    }
    // Negative points are a broken round's: no show, and the total stays.
    return 0;
}

// Both panels show the one total kept at `entry`. For seats 0 and 3 with entry 0, a total of 4 and
// 2 points, both read 6.
int StandingsBoard::RevealTeam(int first, int second, int entry, const char* pointsKey) {
    Show(BlackLight[static_cast<size_t>(first)], false);
    Show(BlackLight[static_cast<size_t>(second)], false);
    const int points = engine::Settings::GetInt(pointsKey);
    if (points > 0) {
        PlayOnce(CountPlusSound);
        ColorCount[static_cast<size_t>(entry)] += points;
        for (int seat : {first, second}) {
            ShowTotal(seat, entry);
            Celebrate(seat, points);
        }
        const int dance = Dance(first);
        // The partner draws its own dance, which may differ; the caller learns just the first
        // seat's.
        Dance(second);
        return dance;
    }
    if (points == 0) {
        PlayOnce(LuserSound);
        Sulk(first);
        Sulk(second);
    }
    return 0;
}

// `seat` picks the panel and `entry` the total, which differ for the second member of a team.
void StandingsBoard::ShowTotal(int seat, int entry) {
    if (const engine::Ref<engine::Text>& text = CountText[static_cast<size_t>(seat)]; text.IsValid()) {
        text->SetText(std::to_string(ColorCount[static_cast<size_t>(entry)]));
    }
}

// Stars, the plus sign and a "+N" label that rises from the seat's total.
void StandingsBoard::Celebrate(int seat, int points) {
    const size_t index = static_cast<size_t>(seat);
    Show(Stars[index], true);
    Show(PlusObj[index], true);
    const engine::Ref<engine::Text>& total = CountText[index];
    // Without a template or a total to start from, the stars and the plus sign still show.
    if (!TextPrefab || !total.IsValid()) {
        return;
    }
    engine::GameObject* label = engine::Instantiate(TextPrefab);
    engine::GameObject& anchor = total->GetGameObject();
    // Anchors and position are relative to the parent, so the label shares the total's parent
    // before it copies its layout.
    label->GetTransform().SetParent(anchor.GetTransform().Parent(), false);
    label->GetTransform().SetLocalRotation(anchor.GetTransform().LocalRotation());
    if (auto* rect = label->GetComponent<engine::RectTransform>()) {
        if (const auto* at = anchor.GetComponent<engine::RectTransform>()) {
            rect->SetAnchors(at->AnchorMin(), at->AnchorMax());
            rect->SetPivot(at->Pivot());
            rect->SetAnchoredPosition(at->AnchoredPosition());
        }
    }
    if (engine::Transform* child = label->GetTransform().Find("Text")) {
        if (auto* text = child->Owner().GetComponent<engine::Text>()) {
            // Built in two steps: GCC 12 warns wrongly about "+" + std::string at -O3.
            std::string shown = "+";
            shown += std::to_string(points);
            text->SetText(std::move(shown));
        }
    }
}

int StandingsBoard::Dance(int seat) {
    // Range leaves out its upper bound, so this gives 1 to 10, matching the clips WinDance1 to
    // WinDance10. The number is drawn and returned even when the seat has no animation.
    const int dance = engine::Random::Range(1, kDances + 1);
    if (const engine::Ref<engine::Animation>& anim = Anim[static_cast<size_t>(seat)]; anim.IsValid()) {
        anim->Play("WinDance" + std::to_string(dance));
    }
    return dance;
}

void StandingsBoard::Sulk(int seat) {
    // Gives 1 to 3, matching the clips SadAnimation1 to SadAnimation3.
    const int clip = engine::Random::Range(1, kSadClips + 1);
    if (const engine::Ref<engine::Animation>& anim = Anim[static_cast<size_t>(seat)]; anim.IsValid()) {
        anim->Play("SadAnimation" + std::to_string(clip));
    }
}

void StandingsBoard::Crown(int seat) {
    if (const engine::Ref<engine::Animation>& anim = Anim[static_cast<size_t>(seat)]; anim.IsValid()) {
        anim->Play("Winner");
    }
    Show(Confetti[static_cast<size_t>(seat)], true);
}

std::array<bool, 2> StandingsBoard::CrownTeams() {
    // The maximum runs over the whole array, though teams use entries 0 and 1. The other entries
    // must not exceed them, or neither team wins. A tie such as 7 and 7 crowns both.
    const int best = *std::max_element(ColorCount.begin(), ColorCount.end());
    PlayOnce(WinnerSound);
    Show(NextGame, false);
    const std::array<bool, 2> won = {ColorCount[0] == best, ColorCount[1] == best};
    if (won[0]) {
        Crown(0);
        Crown(3);
    }
    if (won[1]) {
        Crown(1);
        Crown(2);
    }
    return won;
}

// The scene is looked up before anything is stored, so an unknown one leaves the count of finished
// games as it was.
void StandingsBoard::LoadGame(int game) {
    const std::string& scene = Levelname[static_cast<size_t>(game)];
    if (engine::Engine::Current().Scenes().Find(scene) == nullptr) {
        engine::Log::Error("the tournament's game " + std::to_string(game) + " is the unknown scene \"" +
                           scene + "\"; back to the menu");
        engine::SceneManager::LoadScene(kMenuScene);
        return;
    }
    // Loading game 3 stores 2 finished games, and 2 + 1 gives game 3 again when it is over.
    engine::Settings::SetInt("TournamentLevelCount", game - 1);
    engine::SceneManager::LoadScene(scene);
}

void StandingsBoard::ShowMenuButton() {
    Show(NextGame, false);
    Show(ButtonMenu, true);
}

// Reads keys such as "Level2name" into the entry of the same number. `lastGame` must not exceed
// kLastGame; below 2 it reads nothing.
void StandingsBoard::ReadLevelNames(int lastGame) {
    for (int game = 2; game <= lastGame; ++game) {
        Levelname[static_cast<size_t>(game)] =
            engine::Settings::GetString("Level" + std::to_string(game) + "name");
    }
}

// Both bounds are allowed values. The fallback is returned without a range check, and the stored
// setting stays unchanged.
int StandingsBoard::ReadChecked(const char* key, int low, int high, int fallback) {
    const int value = engine::Settings::GetInt(key);
    if (value < low || value > high) {
        engine::Log::Warning(std::string("\"") + key + "\" holds " + std::to_string(value) + ", outside " +
                             std::to_string(low) + "-" + std::to_string(high) + "; read as " +
                             std::to_string(fallback));
        return fallback;
    }
    return value;
}

void StandingsBoard::PlayOnce(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

}  // namespace modes
