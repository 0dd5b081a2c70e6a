/*
 * Works the pause panel through button presses, back requests and stepped frames, then reads the
 * time scale, the mixer levels and the settings store. The scenes are a round with a clock, an
 * empty menu and a board; the round and board builders refresh the fixture's pointers at each
 * load. Mixer levels must be set before the load, since leaving the pause restores the levels
 * found at the start, and so must the tournament flag, since the builders copy it. The restart
 * test compares the keys that survive with a table of scenes and modes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/WindowEvents.h"
#include "shell/keys/SettingsKeys.h"
#include "shell/pause/PausePanel.h"
#include "shell/pause/PauseScript.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using engine::AudioMixer;
using engine::GameObject;

// Counts the game time it sees and a delayed call, to show what a pause freezes.
class GameClock : public engine::Component {
public:
    float seen = 0.0f;
    bool called = false;
    // The call is due after half a second of game time, so a pause that stops game time has to
    // hold it back as well.
    void Start() override { Invoke(&GameClock::Call, 0.5f); }
    void Update() override { seen += engine::Time::DeltaTime(); }
    void Call() { called = true; }
};

// A test that restarts or changes scene must read pause_ and clock_ again afterwards, because the
// objects they pointed to belong to the scene that was left.
class PauseScriptTest : public ::testing::Test {
protected:
    PauseScriptTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(0, "Round", [this] {
            GameObject* canvas = ui::MakeCanvas("Canvas");
            pause_ = BuildPausePanel(canvas);
            // Set right after building and before the first frame, so the script sees the flag
            // from its first update on.
            pause_->IsTournament = tournament_;
            clock_ = GameObject::Create("Clock")->AddComponent<GameClock>();
        });
        harness_.Engine().Scenes().Register(1, "Menu", [] {});
        // This builder makes no clock, so clock_ must not be used after loading the board scene.
        harness_.Engine().Scenes().Register(2, "BoardGame", [this] {
            pause_ = BuildPausePanel(ui::MakeCanvas("Canvas"));
            pause_->IsTournament = tournament_;
        });
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // The round starts with the mixer at these levels (the audio options' doing).
    void Start(float sound, float music) {
        AudioMixer::Main().SetFloat("SoundVolume", sound);
        AudioMixer::Main().SetFloat("MusicVolume", music);
        harness_.Load("Round");
        harness_.Step(1);
    }
    static float Level(const char* name) {
        // A value that no test sets, so a lookup that writes nothing can't pass for a real level.
        float value = 1234.0f;
        AudioMixer::Main().GetFloat(name, value);
        return value;
    }
    // Every key of a tournament or board game in progress, by its declared pattern.
    static std::vector<std::string> SequenceKeysFromTheRegistry() {
        // The order matters: the restart test takes the first two patterns, 4 seats each and so 8
        // keys, as the tournament's and everything after them as the board's. A new tournament
        // pattern has to go in front of "BoardGame", and the split and the total there must change
        // with it.
        const std::vector<std::string_view> patterns = {"{seat}PlayerCount",
                                                        "{seat}NewCount",
                                                        "BoardGame",
                                                        "ChestPos",
                                                        "NeedCupCount",
                                                        "CupCount{player}",
                                                        "KeysCount{player}",
                                                        "PositionxPos{player}",
                                                        "PositionyPos{player}",
                                                        "Health{player}",
                                                        "BoardBonus{0-6}Bonus{seat}",
                                                        "BoardHazard{1-7}",
                                                        "BoardHazard{1-7}Trap"};
        std::vector<std::string> keys;
        for (std::string_view pattern : patterns) {
            for (std::string& key : ExpandPattern(pattern)) {
                keys.push_back(std::move(key));
            }
        }
        return keys;
    }
    // Walks the declared settings rather than sequence_, because the declaration holds the type
    // each key must be written with. A listed key that no declaration yields is not stored, and
    // the restart test then reports it as missing where it should be kept. The values don't matter
    // there; it checks presence alone.
    void StoreSequence() {
        for (const SettingsKey& declared : AllSettingsKeys()) {
            for (const std::string& key : ExpandPattern(declared.pattern)) {
                if (std::find(sequence_.begin(), sequence_.end(), key) == sequence_.end()) {
                    continue;
                }
                switch (declared.type) {
                    case engine::SettingType::Int:
                        harness_.Store().SetInt(key, 2);
                        break;
                    case engine::SettingType::Float:
                        harness_.Store().SetFloat(key, 2.5f);
                        break;
                    case engine::SettingType::String:
                        harness_.Store().SetString(key, "PlayerRed");
                        break;
                }
            }
        }
        // These three lie outside the sequence and have to survive each kind of restart. The
        // restart test replaces this mode with its own.
        harness_.Store().SetInt("IsCups", 2);
        harness_.Store().SetInt("PlayerNumers", 3);
        harness_.Store().SetString("Level2name", "KnightsGame");
    }

    testsupport::SceneHarness harness_;
    bool tournament_ = false;
    PauseScript* pause_ = nullptr;
    GameClock* clock_ = nullptr;
    const std::vector<std::string> sequence_ = SequenceKeysFromTheRegistry();
};

TEST_F(PauseScriptTest, PausingSilencesAndFreezesAndEveryWayOutRestoresTheStartLevels) {
    struct Exit {
        const char* button;
        const char* sceneAfter;
    };
    const Exit exits[] = {{"ResumeButton", "Round"}, {"RestartButton", "Round"}, {"MenuButton", "Menu"}};
    // The second pair has unusual levels, so a script that restored fixed defaults instead of the
    // levels it found would fail.
    const std::pair<float, float> starts[] = {{0.0f, -4.0f}, {-12.5f, 7.25f}};
    for (auto [sound, music] : starts) {
        for (const Exit& exit : exits) {
            SCOPED_TRACE(std::string(exit.button) + " from " + std::to_string(sound));
            Start(sound, music);
            AudioMixer::Main().SetFloat("MusicVolume", -30.0f);  // moved after the start: not kept
            ASSERT_TRUE(harness_.Press("PauseButton"));
            EXPECT_TRUE(pause_->PausePanel->ActiveSelf());
            EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
            EXPECT_EQ(Level("SoundVolume"), -80.0f);
            EXPECT_EQ(Level("MusicVolume"), -80.0f);

            ASSERT_TRUE(harness_.Press(exit.button)) << "the panel's buttons work while time stands still";
            // The restart and menu buttons change the scene, which is given a frame to happen
            // before the active scene is read; after resuming, the round just runs on.
            harness_.Step(1);
            EXPECT_EQ(harness_.Engine().ActiveScene().name, exit.sceneAfter);
            // The menu scene is empty, so nothing there could repair a stopped clock or a silent
            // mixer: the way out has to do it itself.
            EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
            EXPECT_EQ(Level("SoundVolume"), sound);
            EXPECT_EQ(Level("MusicVolume"), music);
        }
    }
}

TEST_F(PauseScriptTest, TheBackKeyOpensAndClosesThePanel) {
    Start(0.0f, -3.0f);
    // The request returns true when something handled it. The same request opens the panel and
    // then closes it, with no frame in between.
    ASSERT_TRUE(engine::WindowEvents::Get().RequestBack());
    EXPECT_TRUE(pause_->IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(engine::WindowEvents::Get().RequestBack());
    EXPECT_FALSE(pause_->IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PauseScriptTest, WhilePausedGameTimeAndDelayedCallsStandStill) {
    Start(0.0f, -4.0f);
    pause_->PauseGame();
    // Read after the pause, so the frame that Start stepped is already counted. With a time scale
    // of 0 the 120 frames add exactly nothing, which is why the comparison can be exact.
    const float seen = clock_->seen;
    harness_.Step(120);
    EXPECT_EQ(clock_->seen, seen);
    EXPECT_FALSE(clock_->called);
    pause_->ResumeGame();
    EXPECT_FALSE(pause_->PausePanel->ActiveSelf());
    // The frame before the pause already used up a little of the half second, so another 0.5
    // seconds of running time is enough to make the call due.
    harness_.StepSeconds(0.5f);
    EXPECT_TRUE(clock_->called);
}

TEST_F(PauseScriptTest, TheEscapeKeyEntryPausesAndResumes) {
    Start(-6.0f, -4.0f);
    // The entry point goes through the static instance, so it must name the script of the loaded
    // scene before the toggles mean anything.
    ASSERT_EQ(PauseScript::Instance.Get(), pause_);
    PauseScript::Instance->TogglePause();
    EXPECT_TRUE(pause_->IsPaused());
    EXPECT_TRUE(pause_->PausePanel->ActiveSelf());
    PauseScript::Instance->TogglePause();
    EXPECT_FALSE(pause_->IsPaused());
    EXPECT_FALSE(pause_->PausePanel->ActiveSelf());
    EXPECT_EQ(Level("SoundVolume"), -6.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A restart replays the round; what it throws away depends on the mode at the press and on whether
// it is the board scene's own restart. A tournament or a board game in progress is never lost.
TEST_F(PauseScriptTest, ARestartKeepsEverySequenceInProgressAndOnlyTheBoardSceneWipesTheBoard) {
    // 8 tournament keys, then 3 single board keys, 5 patterns for 4 players (20), 7 bonuses for 4
    // seats (28) and 7 hazards with their 7 traps (14): 8 + 65 = 73.
    ASSERT_EQ(sequence_.size(), 73u);
    const std::vector<std::string> tournamentKeys(sequence_.begin(), sequence_.begin() + 8);
    const std::vector<std::string> boardKeys(sequence_.begin() + 8, sequence_.end());
    auto sorted = [](std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Compared sorted, because the script may list its keys in another order. A key added to just
    // one of the two lists fails here, before the table is tried.
    ASSERT_EQ(sorted(PauseScript::TournamentKeys()), sorted(tournamentKeys));
    ASSERT_EQ(sorted(PauseScript::BoardKeys()), sorted(boardKeys));
    struct Case {
        const char* scene;
        bool sceneFlag;
        int isCups;
        bool dropsTournament;
        bool dropsBoard;
    };
    const Case cases[] = {
        {"Round", true, 1, false, false},      // a tournament game keeps the standings
        {"Round", true, 3, false, false},      // so does a versus game
        {"Round", true, 2, false, false},      // a board game's mini-game keeps the board
        {"Round", true, 0, true, false},       // a quick game drops stale points, never the board
        {"Round", false, 0, false, false},     // a scene outside every sequence keeps everything
        {"BoardGame", true, 2, false, true},   // the board's own restart starts the board over
        {"BoardGame", false, 2, false, true},  // whatever the scene flag says
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.scene) + " in mode " + std::to_string(test.isCups) +
                     (test.sceneFlag ? " with" : " without") + " the flag");
        // Must be set before the load, since the scene builder copies it into the new script.
        tournament_ = test.sceneFlag;
        // Stored afresh for each case, because an earlier restart may have erased keys. The mode
        // follows on the next line since StoreSequence writes its own.
        StoreSequence();
        harness_.Store().SetInt("IsCups", test.isCups);
        AudioMixer::Main().SetFloat("SoundVolume", 0.0f);
        harness_.Load(test.scene);
        harness_.Step(1);
        pause_->PauseGame();
        ASSERT_TRUE(harness_.Press("RestartButton"));
        // Checked before another frame is stepped, so the keys have to go with the press itself
        // and not when the scene comes back.
        for (const std::string& key : tournamentKeys) {
            // The two flags must differ: a key is present exactly when the case doesn't drop it.
            // With mode 0 and the flag set, the 8 tournament keys are gone and the 65 board keys
            // remain.
            EXPECT_NE(harness_.Store().HasKey(key), test.dropsTournament) << key;
        }
        for (const std::string& key : boardKeys) {
            EXPECT_NE(harness_.Store().HasKey(key), test.dropsBoard) << key;
        }
        for (const char* kept : {"IsCups", "PlayerNumers", "Level2name"}) {
            EXPECT_TRUE(harness_.Store().HasKey(kept)) << kept;
        }
        harness_.Step(1);
        EXPECT_EQ(harness_.LoadedScenes().back(), test.scene) << "the scene is loaded again";
    }
}

TEST_F(PauseScriptTest, ThePanelShowsEachSeatsKeys) {
    Start(0.0f, -4.0f);
    pause_->PauseGame();
    harness_.Step(1);
    const std::pair<const char*, const char*> seats[] = {{"KeysRed", "W A S D + Space"},
                                                         {"KeysBlue", "Arrow keys + Enter"},
                                                         {"KeysGreen", "I J K L + H"},
                                                         {"KeysYellow", "Numpad 8 4 5 6 + 0"}};
    for (auto [name, keys] : seats) {
        GameObject* text = harness_.Find(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->GetComponent<engine::Text>()->GetText(), keys);
    }
}

}  // namespace
}  // namespace shell
