/*
 * Covers scene loading and, at the end, which Engine counts as current. The fixture registers a
 * Menu scene that builds a probe and a placeholder called Later, beside the Empty scene that is
 * active at the start. LoadScene only files a request that takes effect at the end of the frame,
 * so the tests step a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"

namespace engine::testing {
namespace {

class Persistent : public Component {
public:
    int ticks = 0;
    // Never returns by itself, so its tick count shows whether the engine still resumes it after a
    // load.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

class Scenes : public CoreTest {
protected:
    Scenes() {
        // The builder is kept and runs when the scene is loaded, so no probe exists yet.
        engine_.Scenes().Register(1, "Menu", [this] { MakeProbe("menu"); });
        engine_.Scenes().RegisterPlaceholder(2, "Later");
    }
};

TEST_F(Scenes, LoadByIndexOrNameTakesEffectAtTheEndOfTheFrame) {
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Empty");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    ASSERT_NE(GameObject::Find("menu"), nullptr);

    SceneManager::LoadScene("Empty");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreLoggedAndIgnored) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(99);
    // A frame has to pass, because a wrongly accepted request would show only at its end.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Empty");
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(log.Contains("99"));
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsWithTheirRoutines) {
    GameObject* service = GameObject::Create("service");
    GameObject* child = GameObject::Create("child", service);
    Persistent* persistent = service->AddComponent<Persistent>();
    persistent->StartCoroutine(persistent->Tick());
    // Only the root is named; its child has to survive as part of the same tree, while "plain"
    // goes with the old scene.
    DontDestroyOnLoad(service);
    ObjectRef plain(GameObject::Create("plain"));

    SceneManager::LoadScene("Menu");
    Frames(1);
    // Counted from after the loading frame, so the check does not depend on how many ticks came
    // before. Three more frames must give exactly three more.
    const int ticksAtLoad = persistent->ticks;
    Frames(3);
    EXPECT_FALSE(plain.IsValid());
    EXPECT_EQ(GameObject::Find("service"), service);
    EXPECT_EQ(GameObject::Find("child"), child);
    EXPECT_EQ(persistent->ticks, ticksAtLoad + 3);
}

TEST_F(Scenes, APlaceholderSceneUsesThePlaceholderBuilder) {
    std::string built;
    engine_.Scenes().SetPlaceholderBuilder([&](const SceneEntry& entry) {
        built = entry.name;
        GameObject::Create("coming soon");
    });
    SceneManager::LoadScene("Later");
    Frames(1);
    EXPECT_EQ(built, "Later");
    EXPECT_NE(GameObject::Find("coming soon"), nullptr);
}

TEST_F(Scenes, TheLoadListenerSeesEveryLoadInOrder) {
    std::vector<std::string> loads;
    engine_.SetSceneLoadedListener([&](const SceneEntry& entry) { loads.push_back(entry.name); });
    // Each load gets a frame of its own, since a request is carried out only when its frame ends.
    SceneManager::LoadScene("Menu");
    Frames(1);
    SceneManager::LoadScene("Later");
    Frames(1);
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu", "Later"}));
}

TEST_F(Scenes, RegisteringANameOrIndexTwiceIsAProgrammerError) {
    // The first call clashes by index alone and the second by name alone, so both keys must be
    // unique separately.
    EXPECT_THROW(engine_.Scenes().Register(1, "Again", [] {}), std::logic_error);
    EXPECT_THROW(engine_.Scenes().Register(7, "Menu", [] {}), std::logic_error);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(Engines, TheNewestLiveEngineIsCurrentWhateverOrderTheyEnd) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(&Engine::Current(), second.get());
    first.reset();
    EXPECT_EQ(&Engine::Current(), second.get()) << "the older one ending changes nothing";
    // The third engine is current only while it lives. When it ends, the place falls back to the
    // newest one still alive, the second.
    auto third = std::make_unique<Engine>();
    third.reset();
    EXPECT_EQ(&Engine::Current(), second.get());
}

}  // namespace
}  // namespace engine::testing
