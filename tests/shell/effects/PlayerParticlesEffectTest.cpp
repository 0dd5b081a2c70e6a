/*
 * Tests the particle effect that a player's figure carries. A number in the store, chosen by the
 * seat flags, picks one of the listed templates; 0 stands for no effect. The effect is made as a
 * child of the figure and can be detached, so that its particles fade where they were while the
 * figure is moved or hidden. Store values have to be written before Build, because Build loads the
 * scene and runs the frame after which the choice is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using engine::GameObject;

class PlayerParticlesEffectTest : public ::testing::Test {
protected:
    PlayerParticlesEffectTest() { Fresh(); }
    // The store is reached through the harness, so a new harness also keeps one case's numbers
    // from being set up on top of another's scene. The old one is destroyed before the new one is
    // made.
    void Fresh() {
        harness_.reset();
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
    }
    // A figure at (1, 2) carrying the effect component with three effects to choose from.
    PlayerParticlesEffect* Build(const std::function<void(PlayerParticlesEffect&)>& setUp) {
        PlayerParticlesEffect* effect = nullptr;
        harness_->Engine().Scenes().Register(0, "Effects", [&] {
            GameObject* figure = GameObject::Create("PlayerBlue");
            figure->GetTransform().SetPosition({1, 2, 0});
            effect = figure->AddComponent<PlayerParticlesEffect>();
            // Names count from 1 like the stored numbers, so stored number 3 must give "Effect3",
            // which sits at index 2 of the list.
            for (int n = 1; n <= 3; ++n) {
                const std::string name = "Effect" + std::to_string(n);
                effect->ParticleSystems.push_back(
                    engine::Template{name, [name] {
                                         GameObject* made = GameObject::Create(name);
                                         // A fixed lifetime of 2 seconds and 50 particles a second
                                         // let the tests reason about how many are alive and when.
                                         made->AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
                                             .startLifetime = {2.0f, 2.0f}, .rateOverTime = 50.0f});
                                         return made;
                                     }});
            }
            // Runs after the templates are added and before the first frame, so the component
            // starts with its flags already set.
            setUp(*effect);
        });
        harness_->Load("Effects");
        harness_->Step(1);
        return effect;
    }

    std::unique_ptr<testsupport::SceneHarness> harness_;
};

TEST_F(PlayerParticlesEffectTest, TheStoredEffectIsMadeOnTheFigureWithItsSettings) {
    harness_->Store().SetInt("PartBlue", 3);
    PlayerParticlesEffect* effect = Build([](PlayerParticlesEffect& e) {
        e.IsBlue = true;
        e.ParticleSize = 0.5f;
        e.OrderLayer = 7;
        e.NeedsdLayer = true;
        e.IsNeedMove = true;
        e.MoveSpeed = -3.0f;
        e.IsStandParts = true;
    });
    ASSERT_TRUE(effect->ParticleObject.IsValid());
    GameObject& made = *effect->ParticleObject;
    EXPECT_EQ(made.Name(), "Effect3");
    EXPECT_EQ(made.Parent(), &effect->GetGameObject());
    EXPECT_EQ(made.GetTransform().Position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(made.GetTransform().LocalScale(), glm::vec3(0.5f));
    EXPECT_TRUE(effect->IsStart);
    // Reads the settings back from the live system. They must come from the component's fields,
    // not from the template: with IsStandParts the rate is 10, not the template's 50.
    const engine::ParticleSystemDef def = effect->PS->Def();
    EXPECT_EQ(def.sortingOrder, 7);
    EXPECT_EQ(def.sortingLayer, "sd");
    EXPECT_EQ(def.velocitySpace, engine::SimulationSpace::World);
    EXPECT_EQ(def.velocityOverLifetime.x, -3.0f);
    EXPECT_EQ(def.rateOverTime, 10.0f);
    EXPECT_EQ(def.shape.radius, 1.0f);
}

TEST_F(PlayerParticlesEffectTest, TheSeatFlagsAndTheStoredNumberPickTheEffect) {
    struct Case {
        const char* what;
        int red, green;
        bool isRed, isGreen;
        const char* made;  // nullptr: no effect
        bool warned;
    };
    // Red is asked first, so it wins when both flags are set. Zero means that nothing was chosen
    // and is silent, while 4 and -2 fall outside 0 to 3 and are logged. Without a flag the stored
    // numbers are not used.
    const Case cases[] = {
        {"Red wins over Green", 1, 2, true, true, "Effect1", false},
        {"Green alone", 1, 2, false, true, "Effect2", false},
        {"none bought", 0, 0, true, false, nullptr, false},
        {"no seat set", 1, 2, false, false, nullptr, false},
        {"a number past the list", 4, 0, true, false, nullptr, true},
        {"a negative number", -2, 0, true, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        engine::LogCapture log;
        harness_->Store().SetInt("PartRed", c.red);
        harness_->Store().SetInt("PartGreen", c.green);
        PlayerParticlesEffect* effect = Build([&c](PlayerParticlesEffect& e) {
            e.IsRed = c.isRed;
            e.IsGreen = c.isGreen;
        });
        if (c.made != nullptr) {
            ASSERT_TRUE(effect->ParticleObject.IsValid());
            EXPECT_EQ(effect->ParticleObject->Name(), c.made);
        } else {
            EXPECT_FALSE(effect->ParticleObject.IsValid());
            // A number outside the range is also brought back to 0, so it ends in the same state
            // as no effect.
            EXPECT_EQ(effect->ParticleNum, 0);
            // Both calls must cope with there being no effect object, and activating must not
            // create one.
            effect->DeactivateParticle();
            effect->ActivateParticles();
            EXPECT_EQ(effect->GetGameObject().GetTransform().ChildCount(), 0) << "both operations do nothing";
        }
        EXPECT_EQ(log.Contains("which is no effect number (0-3); the seat shows no effect."), c.warned);
    }
}

TEST_F(PlayerParticlesEffectTest, ADetachedEffectGlowsOutWhereItWasAndReturnsWithTheFigure) {
    harness_->Store().SetInt("PartBlue", 1);
    PlayerParticlesEffect* effect = Build([](PlayerParticlesEffect& e) { e.IsBlue = true; });
    GameObject& figure = effect->GetGameObject();
    // At 60 frames a second this is half a second, enough for about 25 particles.
    harness_->Step(30);
    ASSERT_GT(effect->PS->ParticleCount(), 0);

    // Detaching comes before the move and the hiding. As a child, the effect would follow the
    // figure to (8, 8) and be switched off along with it.
    effect->DeactivateParticle();
    figure.GetTransform().SetPosition({8, 8, 0});
    figure.SetActive(false);  // knocked down
    // Half a second more leaves even the oldest particles at about 1 second of their 2, so some
    // must still be alive.
    harness_->Step(30);
    GameObject& left = *effect->ParticleObject;
    EXPECT_EQ(left.Parent(), nullptr);
    EXPECT_EQ(left.GetTransform().Position(), glm::vec3(1, 2, 0)) << "the particles stay at the old place";
    EXPECT_FALSE(effect->PS->EmissionEnabled());
    EXPECT_GT(effect->PS->ParticleCount(), 0) << "what was emitted lives out its lifetime";

    // Showing the figure is all it takes: no call to ActivateParticles and no frame comes between
    // this and the checks, so the effect is reattached, moved and emitting again within SetActive.
    figure.SetActive(true);
    EXPECT_EQ(left.Parent(), &figure);
    EXPECT_EQ(left.GetTransform().Position(), glm::vec3(8, 8, 0));
    EXPECT_TRUE(effect->PS->EmissionEnabled());
}

}  // namespace
}  // namespace shell
