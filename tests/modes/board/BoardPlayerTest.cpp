/*
 * Tests a pawn's health bar and key cap in a bare scene with just a pawn, a bar and a text. The
 * scene builder runs during Load and leaves pointers to the three objects in the fixture, so the
 * tests set fields on the pawn, call it directly and read the result without stepping time.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "modes/board/BoardPlayer.h"
#include "support/SceneHarness.h"

namespace modes {
namespace {

using engine::GameObject;

class BoardPlayerTest : public ::testing::Test {
protected:
    BoardPlayerTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(0, "Board", [this] {
            pawn_ = GameObject::Create("PlayerRed")->AddComponent<BoardPlayer>();
            bar_ = GameObject::Create("HealthBar");
            // A height of 0.2 differs from full scale, so a change to anything but the width would
            // show.
            bar_->GetTransform().SetLocalScale({0.3f, 0.2f, 1.0f});
            keys_ = GameObject::Create("Keys")->AddComponent<engine::Text>(engine::TextDef{.text = "keys"});
            pawn_->HealthBar = bar_;
            pawn_->KeysText = keys_;
        });
        harness_.Load("Board");
    }
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }

    testsupport::SceneHarness harness_;
    BoardPlayer* pawn_ = nullptr;
    GameObject* bar_ = nullptr;
    engine::Text* keys_ = nullptr;
};

TEST_F(BoardPlayerTest, RestoringHealthFillsTheBarAndCapsTheKeysAtThirty) {
    struct Case {
        int keys;
        int keysAfter;
        const char* shown;
    };
    // 31 is the first count to be capped and 30 the last to be left alone, which also leaves the
    // text untouched.
    for (const Case& c :
         {Case{45, 30, "30"}, Case{31, 30, "30"}, Case{30, 30, "keys"}, Case{12, 12, "keys"}}) {
        SCOPED_TRACE(c.keys);
        // An earlier case may have written "30", which would hide a missing or unwanted update in
        // this one.
        keys_->SetText("keys");
        pawn_->Health = 20.0f;
        pawn_->KeysCount = c.keys;
        pawn_->RestoreHealth();
        EXPECT_EQ(pawn_->Health, 100.0f);
        EXPECT_EQ(bar_->GetTransform().LocalScale(), glm::vec3(1.0f, 0.2f, 1.0f))
            << "only the width shows health";
        EXPECT_EQ(pawn_->KeysCount, c.keysAfter);
        EXPECT_EQ(keys_->GetText(), c.shown) << "the text changes only when the keys were capped";
    }
}

TEST_F(BoardPlayerTest, TheHealthBarIsClampedToItsWidth) {
    // Width is health / 100 held between 0 and 1: 40 gives 0.4, 150 would give 1.5 and stops at 1,
    // and -20 stops at 0.
    for (auto [health, width] : {std::pair{40.0f, 0.4f}, {150.0f, 1.0f}, {-20.0f, 0.0f}}) {
        pawn_->Health = health;
        pawn_->SetHealthBar();
        EXPECT_FLOAT_EQ(bar_->GetTransform().LocalScale().x, width) << health;
    }
}

}  // namespace
}  // namespace modes
