/*
 * Draws a three-game cup and plays it as a timed show. OnEnable clears the slots and starts Cup,
 * which settles one slot after another while SpinSlots animates the rest, then sounds the reveal
 * and calls OpenLevel. The names drawn along the way are what OpenLevel stores and loads, so it
 * must not run before the third is settled.
 */
#include "modes/tournament/CaseScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "modes/tournament/PickedGames.h"
#include "shell/menu/MenuGame.h"

namespace modes {

namespace {
constexpr float kSpinStep = 0.1f;
}  // namespace

void CaseScript::OnEnable() {
    // Old names and titles are wiped because the screen can be shown again after an earlier draw.
    Level1name.clear();
    Level2name.clear();
    Level3name.clear();
    for (const engine::ObjectRef* level : {&Level1, &Level2, &Level3}) {
        if (!level->IsValid()) {
            continue;
        }
        if (engine::Transform* title = (*level)->GetTransform().Find("Title")) {
            if (auto* text = title->Owner().GetComponent<engine::Text>()) {
                text->SetText("?");
            }
        }
    }
    StartCoroutine(Cup());
}

void CaseScript::OnDisable() {
    // The scroll clip is set to loop and would not end by itself.
    if (Source.IsValid()) {
        Source->Stop();
    }
}

// Only the first slot uses ResolveFirstOfCup, which treats one row specially; the tank cup has one
// map per row and ignores the flag.
std::string CaseScript::DrawScene(bool first) const {
    if (IsTanks) {
        return MiniGameSceneTable::TankRow(engine::Random::Range(0, MiniGameSceneTable::kTankRows));
    }
    const int row = engine::Random::Range(0, MiniGameSceneTable::kRows);
    return first ? MiniGameSceneTable::ResolveFirstOfCup(row) : MiniGameSceneTable::Resolve(row);
}

engine::Routine CaseScript::Cup() {
    if (Source.IsValid() && ScrollSound) {
        Source->SetClip(ScrollSound);
        Source->SetLoop(true);
        Source->Play();
    }
    // The same scene never plays twice in one cup, though two maps of one game may.
    Level1name = DrawScene(true);
    ShowSlot(0, Level1name);
    float elapsed = 0.0f;
    for (int slot = 1; slot < 3; ++slot) {
        // The elapsed time carries over between slots, so slot 1 settles at 1 s and slot 2 at 2 s.
        // The small tolerance absorbs rounding: ten steps of 0.1 may add up to just under 1, which
        // would cost an extra step.
        for (; elapsed < kDrawInterval * static_cast<float>(slot) - 1e-4f; elapsed += kSpinStep) {
            SpinSlots(slot);
            co_await engine::WaitForSeconds(kSpinStep);
        }
        std::string& name = slot == 1 ? Level2name : Level3name;
        // Redraws until the scene differs from the earlier slots. Level2name is compared only for
        // slot 2, since in slot 1 it is the very name being drawn. The loop needs at least three
        // different scenes to end.
        do {
            name = DrawScene(false);
        } while (name == Level1name || (slot == 2 && name == Level2name));
        ShowSlot(slot, name);
    }
    // Two seconds have passed, so this waits the remaining 0.5 s up to the reveal.
    co_await engine::WaitForSeconds(kOpenSoundAt - elapsed);
    // The roll stops and the reveal sounds three times, half a second apart, up to the start.
    if (Source.IsValid() && OpenSound) {
        Source->SetLoop(false);
        Source->SetClip(OpenSound);
    }
    // The waits run even without a sound, so the cup starts at 2.5 + 3 * 0.5 = 4 s either way.
    for (int hit = 0; hit < kOpenSoundHits; ++hit) {
        if (Source.IsValid() && OpenSound) {
            Source->Play();
        }
        co_await engine::WaitForSeconds(kOpenSoundGap);
    }
    // The last gap ends at the start, four seconds in.
    OpenLevel();
}

// The later scenes are stored before loading, as the next screen has to find them in the settings.
void CaseScript::OpenLevel() {
    engine::Settings::SetInt("IsCups", 1);
    engine::Settings::SetString("Level2name", Level2name);
    engine::Settings::SetString("Level3name", Level3name);
    engine::SceneManager::LoadScene(Level1name);
}

void CaseScript::ShowSlot(int slot, const std::string& scene) const {
    const engine::ObjectRef& level = slot == 0 ? Level1 : (slot == 1 ? Level2 : Level3);
    if (!level.IsValid()) {
        return;
    }
    if (engine::Transform* icon = level->GetTransform().Find("Icon")) {
        if (auto* image = icon->Owner().GetComponent<engine::Image>()) {
            image->SetSprite(GameIconOf(scene));
        }
    }
    if (engine::Transform* title = level->GetTransform().Find("Title")) {
        if (auto* text = title->Owner().GetComponent<engine::Text>()) {
            // A scene missing from the menu's list shows its raw scene name.
            const shell::MenuGame* game = shell::FindMenuGameByScene(scene);
            text->SetText(game != nullptr ? game->LocalTitle() : scene);
        }
    }
}

// Unresolved slots flick through the games' pictures until their draw.
void CaseScript::SpinSlots(int resolved) {
    ++spinStep_;
    const engine::ObjectRef* levels[] = {&Level1, &Level2, &Level3};
    for (int slot = resolved; slot < 3; ++slot) {
        const engine::ObjectRef& level = *levels[slot];
        if (!level.IsValid()) {
            continue;
        }
        if (engine::Transform* icon = level->GetTransform().Find("Icon")) {
            if (auto* image = icon->Owner().GetComponent<engine::Image>()) {
                // A fixed walk through the table, so the show takes nothing from the seeded draws.
                const int step = spinStep_ * 7 + slot * 13;
                // On the first step slot 1 gives 7 + 13 = 20 and slot 2 gives 7 + 26 = 33, so the
                // slots show different games. The remainder keeps the index inside the table, and
                // a game is pictured by its first map.
                const std::string scene =
                    IsTanks ? MiniGameSceneTable::TankRow(step % MiniGameSceneTable::kTankRows)
                            : MiniGameSceneTable::Row(step % MiniGameSceneTable::kRows).front();
                image->SetSprite(GameIconOf(scene));
            }
        }
    }
}

}  // namespace modes
