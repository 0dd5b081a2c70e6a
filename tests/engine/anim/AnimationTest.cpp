/*
 * Drives animation clips frame by frame and compares the pose, the playing state and the events
 * with values worked out by hand. Most tests build a clip, give it to an Animation on a new
 * object, play it and step the core fixture's frames, 1/60 s each unless a length is given. The
 * common clip moves x by one unit a second, so x can be read as the playhead. Later tests cover
 * order within one step: events that change other animations, components that come and go under a
 * curve, and the place of animation between Update and LateUpdate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {

// x goes 0 to 1 over a second.
AnimationClip Slide(const std::string& name, WrapMode wrap = WrapMode::Once) {
    AnimationClip clip{.name = name, .length = 1.0f, .wrapMode = wrap};
    // The empty path means the animated object itself; other curves name a child, as in
    // "Body/Arm".
    clip.Curve("", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    return clip;
}

class Animations : public CoreTest {
protected:
    Animation* MakeAnimated(AnimationDef def, const std::string& name = "figure") {
        // The object owns the component, so tests clean up by destroying the object, not the
        // returned pointer.
        return GameObject::Create(name)->AddComponent<Animation>(std::move(def));
    }
    static float X(const Component* component) { return component->GetTransform().LocalPosition().x; }
};

TEST(AnimationCurves, LinearStepAndSmoothKeys) {
    const AnimationCurve linear({{0.0f, 0.0f}, {2.0f, 4.0f}});
    // A constant key holds its value right up to the next key: 1 at 0.99 s, 5 at 1 s.
    const AnimationCurve step({{0.0f, 1.0f, Interpolation::Constant}, {1.0f, 5.0f}});
    // Smooth keys ease in and out as 3t² - 2t³ between neighbours: at 0.1 that is 0.03 - 0.002 =
    // 0.028, and halfway it is 0.5.
    const AnimationCurve smooth({{0.0f, 0.0f, Interpolation::Smooth},
                                 {1.0f, 1.0f, Interpolation::Smooth},
                                 {2.0f, 0.0f, Interpolation::Smooth}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    // Times outside the keys take the nearest key's value: the linear curve gives 0 at -1 s and 4
    // at 3 s.
    const Case cases[] = {
        {&linear, -1.0f, 0.0f}, {&linear, 0.5f, 1.0f},   {&linear, 3.0f, 4.0f}, {&step, 0.0f, 1.0f},
        {&step, 0.99f, 1.0f},   {&step, 1.0f, 5.0f},     {&smooth, 0.5f, 0.5f}, {&smooth, 1.0f, 1.0f},
        {&smooth, 1.5f, 0.5f},  {&smooth, 0.1f, 0.028f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-3f);
    }
    // Keys out of order are sorted; keys that are not numbers are dropped.
    LogCapture log;
    const AnimationCurve messy({{1.0f, 10.0f}, {std::nanf(""), 3.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(messy.Keys().size(), 2u);
    // The keys left are 0 at 0 s and 10 at 1 s, so halfway is 5. Unsorted keys or a surviving NaN
    // would spoil this.
    EXPECT_NEAR(messy.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_TRUE(log.Contains("not numbers"));
}

TEST_F(Animations, WrapModesPlaceThePlayheadAfterASecondAndAHalf) {
    struct Case {
        WrapMode wrap;
        float x;
        bool playing;
    };
    // After 1.5 s of a one-second clip, Loop is at 1.5 - 1 = 0.5 and PingPong is on its way back
    // at 2 - 1.5 = 0.5. Once and ClampForever both show the last pose, but ClampForever still
    // counts as playing.
    const Case cases[] = {{WrapMode::Once, 1.0f, false},
                          {WrapMode::Loop, 0.5f, true},
                          {WrapMode::PingPong, 0.5f, true},
                          {WrapMode::ClampForever, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        Animation* animation = MakeAnimated({.clips = {Slide("slide", c.wrap)}});
        animation->Play("slide");
        Frames(90);
        EXPECT_NEAR(X(animation), c.x, 1e-4f);
        EXPECT_EQ(animation->IsPlaying("slide"), c.playing);
        Destroy(&animation->GetGameObject());
        Frames(1);
    }
}

TEST_F(Animations, PlayLetsAPlayingClipGoOnAndRestartRewindsIt) {
    Animation* animation = MakeAnimated({.clips = {Slide("slide")}});
    animation->Play("slide");
    Frames(30);
    animation->Play("slide");
    Frames(1);
    // 30 frames and one more: the second Play did not rewind. Restart does, which leaves a single
    // frame's way below.
    EXPECT_NEAR(X(animation), 31.0f / 60.0f, 1e-4f);
    animation->Restart("slide");
    Frames(1);
    EXPECT_NEAR(X(animation), 1.0f / 60.0f, 1e-4f);
    // A clip that played to its end starts over when played again.
    Frames(70);
    // One frame and 70 more make 71/60 s, past the clip's end.
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play("slide");
    Frames(1);
    EXPECT_NEAR(X(animation), 1.0f / 60.0f, 1e-4f);
}

TEST_F(Animations, PlayingOneClipStopsTheOtherAndStopKeepsThePose) {
    AnimationClip lift{.name = "lift", .length = 1.0f};
    lift.Curve("", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {1.0f, 2.0f}});
    Animation* animation = MakeAnimated({.clips = {Slide("slide"), lift}});
    animation->Play("slide");
    Frames(30);
    // Starting a clip stops the one that plays. x stays at 0.5, where the slide left it, while y
    // rises to 1 in the next half second.
    EXPECT_TRUE(animation->Play("lift"));
    EXPECT_FALSE(animation->IsPlaying("slide"));
    EXPECT_TRUE(animation->IsPlaying("lift"));
    Frames(30);
    const glm::vec3 position = animation->GetTransform().LocalPosition();
    EXPECT_NEAR(position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(position.y, 1.0f, 1e-3f);
    // Stopping a clip that is not playing leaves the current one alone; Stop without a name ends
    // whatever plays.
    animation->Stop("slide");
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop();
    Frames(10);
    EXPECT_EQ(animation->GetTransform().LocalPosition(), position);
    LogCapture log;
    // Clip names are matched with their case. An unknown one returns false and is logged.
    EXPECT_FALSE(animation->Play("Lift"));
    EXPECT_TRUE(log.Contains("no such clip"));
}

TEST_F(Animations, EventsFireOncePerPassEvenWhenAFrameJumpsOverThem) {
    std::vector<std::string> heard;
    AnimationClip blink{.name = "blink", .length = 0.2f, .wrapMode = WrapMode::Loop};
    blink.Event(0.1f, [&heard] { heard.push_back("mid"); });
    Animation* animation = MakeAnimated({.clips = {blink}});
    animation->Play("blink");
    // One long frame covers more than a pass: the event is due once, not twice.
    Frames(1, 1.0f / 3.0f);
    // The frame runs to 0.333 s and so passes the event's time twice, at 0.1 and 0.3 s.
    EXPECT_EQ(heard.size(), 1u);
    Frames(12);  // 0.2 s more: one more pass
    // From 0.333 to 0.533 s the event's time comes once, at 0.5 s.
    EXPECT_EQ(heard.size(), 2u);
    // Both clips write to the same list, so the looping one must stop before the second half
    // begins.
    animation->Stop();

    heard.clear();
    AnimationClip pop{.name = "pop", .length = 1.0f};
    // The events are added out of order on purpose: they must fire by time, including those
    // exactly at the start and at the end.
    pop.Event(1.0f, [&heard] { heard.push_back("end"); })
        .Event(0.0f, [&heard] { heard.push_back("start"); })
        .Event(0.5f, [&heard] { heard.push_back("half"); });
    Animation* popper = MakeAnimated({.clips = {pop}}, "popper");
    // Three times the speed over a third of a second plays the whole clip in one frame.
    popper->SetSpeed("pop", 3.0f);
    popper->Play("pop");
    Frames(1, 1.0f / 3.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "half", "end"}));
    EXPECT_FALSE(popper->IsPlaying());
    Frames(5);
    // A finished clip does not fire its end event again in later frames.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Animations, PingPongEventsFireGoingAndComing) {
    int heard = 0;
    AnimationClip swing{.name = "swing", .length = 1.0f, .wrapMode = WrapMode::PingPong};
    // The playhead passes 0.75 at 0.75 s going and at 1.25 s coming back, once in each batch of 60
    // frames.
    swing.Event(0.75f, [&heard] { ++heard; });
    Animation* animation = MakeAnimated({.clips = {swing}});
    animation->Play("swing");
    Frames(60);  // there
    EXPECT_EQ(heard, 1);
    Frames(60);  // and back
    EXPECT_EQ(heard, 2);
}

TEST_F(Animations, AnEventMayRestartOrSwitchOffItsOwnAnimation) {
    int ends = 0;
    AnimationClip again = Slide("again");
    // The event needs the component, which does not exist until the clip is handed over. The
    // lambda therefore captures this pointer by reference, and it must be set before the clip
    // plays.
    Animation* animation = nullptr;
    again.Event(1.0f, [&] {
        ++ends;
        animation->Restart("again");
    });
    animation = MakeAnimated({.clips = {again}});
    animation->Play("again");
    // Ends fall near frames 60 and 120, and the few frames left over show the clip running again
    // after the second restart.
    Frames(125);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(animation->IsPlaying("again"));

    AnimationClip vanish = Slide("vanish");
    Animation* other = nullptr;
    // Both are due in the same frame; the second must not run once the object is off.
    vanish.Event(0.55f, [&] { other->GetGameObject().SetActive(false); }).Event(0.6f, [&] {
        ADD_FAILURE() << "ran after its object went off";
    });
    other = MakeAnimated({.clips = {vanish}}, "other");
    // At ten times the speed a frame covers about 0.167 s of the clip. The fourth goes from 0.5 to
    // 0.667 and so passes both 0.55 and 0.6.
    other->SetSpeed("vanish", 10.0f);
    other->Play("vanish");
    Frames(5);
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(Animations, ActiveCurvesSwitchChildrenByPathAndSwitchingOffStopsClips) {
    Animation* animation = MakeAnimated({});
    GameObject* body = GameObject::Create("Body", &animation->GetGameObject());
    GameObject* arm = GameObject::Create("Arm", body);
    // The arm starts switched off, so finding it on later proves that the curve did it and that a
    // path reaches inactive children.
    arm->SetActive(false);
    AnimationClip wave{.name = "wave", .length = 1.0f, .wrapMode = WrapMode::Loop};
    wave.Curve("Body/Arm", AnimatedProperty::Active,
               {{0.0f, 1.0f, Interpolation::Constant}, {0.5f, 0.0f, Interpolation::Constant}, {1.0f, 0.0f}});
    animation->AddClip(wave);
    animation->Play("wave");
    Frames(10);
    EXPECT_TRUE(arm->ActiveSelf());
    // 35 frames are 0.583 s, past the key at 0.5 s that switches the arm off.
    Frames(25);
    EXPECT_FALSE(arm->ActiveSelf());
    animation->GetGameObject().SetActive(false);
    // Switching off stops the clip at once, without a frame in between. With no autoplay set,
    // switching on again does not bring it back.
    EXPECT_FALSE(animation->IsPlaying());
    animation->GetGameObject().SetActive(true);
    Frames(30);
    EXPECT_FALSE(animation->IsPlaying());

    LogCapture log;
    AnimationClip lost{.name = "lost", .length = 1.0f};
    // No child has this path. The clip may still be added and played; the missing target is
    // reported in the log.
    lost.Curve("Body/Leg", AnimatedProperty::Active, {{0.0f, 0.0f}});
    animation->AddClip(lost);
    animation->Play("lost");
    Frames(2);
    EXPECT_TRUE(log.Contains("Body/Leg"));
}

TEST_F(Animations, APausedGameFreezesAnimations) {
    Animation* animation = MakeAnimated({.clips = {Slide("slide")}});
    animation->Play("slide");
    Frames(30);
    const float x = X(animation);
    const float playhead = animation->ClipTime("slide");
    EXPECT_NEAR(playhead, 0.5f, 1e-5f);
    Time::SetTimeScale(0.0f);
    Frames(60);
    // Compared exactly: with the time scale at zero not even a rounding step may creep in over 60
    // frames.
    EXPECT_EQ(X(animation), x);
    EXPECT_EQ(animation->ClipTime("slide"), playhead);
    Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_GT(X(animation), x);
}

TEST_F(Animations, SpeedScalesTheClipAndBadSpeedsAreRefused) {
    Animation* animation = MakeAnimated({.clips = {Slide("slide")}});
    animation->SetSpeed("slide", 2.0f);
    animation->Play("slide");
    Frames(15);
    // 15 frames are 0.25 s, which at double speed is 0.5 of the clip.
    EXPECT_NEAR(X(animation), 0.5f, 1e-4f);
    LogCapture log;
    animation->SetSpeed("slide", -1.0f);
    animation->SetSpeed("slide", std::nanf(""));
    // Both the negative speed and the NaN are turned down and logged, and the earlier speed stays.
    EXPECT_EQ(animation->Speed("slide"), 2.0f);
    EXPECT_EQ(log.Count("animation speed"), 2);
}

TEST_F(Animations, AutoplayStartsOverEachTimeTheObjectIsSwitchedOn) {
    Animation* animation = MakeAnimated({.clips = {Slide("idle", WrapMode::Loop)}, .autoplay = "idle"});
    // Autoplay begins as the component is added, before a frame has run.
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Frames(30);
    animation->GetGameObject().SetActive(false);
    animation->GetGameObject().SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Frames(1);
    // One frame's way, not 31/60: switching off and on between two frames is enough to start over.
    EXPECT_NEAR(X(animation), 1.0f / 60.0f, 1e-4f);
}

TEST_F(Animations, ColourCurvesReachSpritesAndImagesAndPositionsMoveUiElements) {
    Animation* animation = MakeAnimated({});
    GameObject* balloon = GameObject::Create("Balloon", &animation->GetGameObject());
    auto* sprite = balloon->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "Circle"});
    GameObject* canvas = GameObject::Create("Canvas", &animation->GetGameObject());
    canvas->AddComponent<Canvas>();
    GameObject* banner = GameObject::Create("Banner", canvas);
    auto* rect = banner->AddComponent<RectTransform>();
    auto* image = banner->AddComponent<Image>();
    AnimationClip show{.name = "show", .length = 1.0f};
    show.Curve("Balloon", AnimatedProperty::ColorA, {{0.0f, 0.0f}, {1.0f, 1.0f}})
        .Curve("Canvas/Banner", AnimatedProperty::ColorG, {{0.0f, 1.0f}, {1.0f, 0.0f}})
        .Curve("Canvas/Banner", AnimatedProperty::PositionY, {{0.0f, -300.0f}, {1.0f, 0.0f}})
        .Curve("Canvas/Banner", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {1.0f, 3.0f, Interpolation::Smooth}})
        .EnabledCurve<SpriteRenderer>("Balloon", {{0.0f, 1.0f, Interpolation::Constant}, {0.75f, 0.0f}});
    animation->AddClip(show);
    animation->Play("show");
    // Half a second in, values are midway between their keys: alpha 0.5, green 0.5, y -150 and x
    // scale 2.
    Frames(30);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-3f);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -150.0f, 0.1f);
    // On an object with a RectTransform the position curve moves the anchored position, and the
    // local position stays as it was.
    EXPECT_EQ(banner->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(banner->GetTransform().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(sprite->Enabled());
    // 50 frames are 0.833 s, past the key at 0.75 s that disables the renderer.
    Frames(20);
    EXPECT_FALSE(sprite->Enabled());
}

TEST_F(Animations, AnEventSeesTheOtherAnimationsOfTheStepAsTheyAreWhenItRuns) {
    // Three animations in the order they were switched on; the middle one's event, at its start,
    // changes the others. What it starts later in the order plays in the same step, what it starts
    // earlier waits for the next; what it switches off or destroys stops at once.
    struct Scene {
        // The cases' functions get this by reference when the event fires, after the objects have
        // been put in, so they can be written before any object exists.
        Animation* earlier;
        Animation* later;
        GameObject* made;
    };
    struct Case {
        const char* what;
        bool laterAlreadyPlays;
        std::function<void(Scene&)> cue;
        float earlierX;
        float laterX;
        float madeX;  // of an animated object the event makes, if it makes one
    };
    // The slide covers one unit a second, so an animation that played in the step stands at the
    // frame's length and one that did not stands at 0.
    const float step = kFrame;
    const Case cases[] = {
        {"plays a later one", false, [](Scene& s) { s.later->Play("slide"); }, 0.0f, step, 0.0f},
        {"plays an earlier one", false, [](Scene& s) { s.earlier->Play("slide"); }, 0.0f, 0.0f, 0.0f},
        {"switches a later one off", true, [](Scene& s) { s.later->GetGameObject().SetActive(false); }, 0.0f,
         0.0f, 0.0f},
        {"switches a later one off and on", true,
         [](Scene& s) {
             s.later->GetGameObject().SetActive(false);
             s.later->GetGameObject().SetActive(true);
         },
         0.0f, step, 0.0f},
        {"destroys a later one", true, [](Scene& s) { Destroy(s.later); }, 0.0f, 0.0f, 0.0f},
        {"makes an animation that plays at once", false,
         [](Scene& s) {
             // An animation made during the step waits for the next one even with autoplay, so x
             // is still 0 after this frame.
             s.made = GameObject::Create("made");
             s.made->AddComponent<Animation>(AnimationDef{.clips = {Slide("slide")}, .autoplay = "slide"});
         },
         0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene{};
        // The order of creation is the order of play: earlier, cueing, later. Moving one of these
        // three changes what the cases test.
        scene.earlier = MakeAnimated({.clips = {Slide("slide")}}, "earlier");
        AnimationClip cue{.name = "cue", .length = 1.0f};
        // Captured by reference, so the scene and the case must outlive the clip; the objects are
        // destroyed at the end of this same round.
        cue.Event(0.0f, [&scene, &c] { c.cue(scene); });
        Animation* cueing = MakeAnimated({.clips = {cue}}, "cueing");
        // One that plays already starts over from its beginning when switched on again.
        scene.later = MakeAnimated(
            {.clips = {Slide("slide")}, .autoplay = c.laterAlreadyPlays ? "slide" : ""}, "later");
        // Kept apart from the component because one case destroys the Animation but not its
        // object, after which scene.later must not be used.
        GameObject* laterObject = &scene.later->GetGameObject();
        cueing->Play("cue");
        Frames(1);
        EXPECT_NEAR(X(scene.earlier), c.earlierX, 1e-6f);
        EXPECT_NEAR(laterObject->GetTransform().LocalPosition().x, c.laterX, 1e-6f);
        if (scene.made != nullptr) {
            EXPECT_NEAR(scene.made->GetTransform().LocalPosition().x, c.madeX, 1e-6f);
            Destroy(scene.made);
        }
        // The objects of a case must be gone before the next one, or they would take part in its
        // step.
        for (Animation* animation : {scene.earlier, cueing}) {
            Destroy(&animation->GetGameObject());
        }
        Destroy(laterObject);
        Frames(1);
    }
}

TEST_F(Animations, ColourAndPositionCurvesFollowTheirTargetsComponentsAsTheyComeAndGo) {
    // While the clip plays, the target gains and loses the components the curves write to; each
    // frame's value goes to what the target has then.
    Animation* animation = MakeAnimated({});
    GameObject* part = GameObject::Create("Part", &animation->GetGameObject());
    auto* text = part->AddComponent<TextRenderer>(TextRendererDef{.text = "+1"});
    SpriteRenderer* sprite = nullptr;
    // Ten seconds long, with y running to 10 and alpha to 1: at playhead t, y is t and alpha is t
    // / 10.
    AnimationClip fade{.name = "fade", .length = 10.0f};
    fade.Curve("Part", AnimatedProperty::ColorA, {{0.0f, 0.0f}, {10.0f, 1.0f}})
        .Curve("Part", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {10.0f, 10.0f}});
    animation->AddClip(fade);
    animation->Play("fade");

    enum class Coloured { Text, Sprite };
    struct Step {
        const char* what;
        std::function<void()> change;
        Coloured coloured;
        bool uiPosition;
    };
    RectTransform* rect = nullptr;
    // The steps build on each other: each begins with the components the one before left on the
    // part, so their order matters.
    const Step steps[] = {
        {"text only", [] {}, Coloured::Text, false},
        {"a sprite renderer comes",
         [&] { sprite = part->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "Circle"}); },
         Coloured::Sprite, false},
        {"the sprite renderer goes",
         [&] {
             Destroy(sprite);
             sprite = nullptr;
             // The frame lets the destruction take effect before the loop takes its measurements.
             Frames(1);
         },
         Coloured::Text, false},
        {"a UI rect takes the position", [&] { rect = part->AddComponent<RectTransform>(); }, Coloured::Text,
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Read after the change, since a change may itself run a frame and move these values.
        const float textBefore = text->GetColor().a;
        const float yBefore = part->GetTransform().LocalPosition().y;
        Frames(1);
        // Read after the frame, so this is the time whose values the curves have just written.
        const float t = animation->ClipTime("fade");
        if (step.coloured == Coloured::Sprite) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_NEAR(sprite->GetColor().a, t / 10.0f, 1e-6f);
            // With both renderers present the colour goes to the sprite alone, and the text keeps
            // the alpha it had.
            EXPECT_EQ(text->GetColor().a, textBefore);
        } else {
            EXPECT_NEAR(text->GetColor().a, t / 10.0f, 1e-6f);
        }
        if (step.uiPosition) {
            ASSERT_NE(rect, nullptr);
            EXPECT_NEAR(rect->AnchoredPosition().y, t, 1e-5f);
            // From the moment the rect is there, y goes to its anchored position and the
            // transform's own y no longer follows the clip.
            EXPECT_EQ(part->GetTransform().LocalPosition().y, yBefore);
        } else {
            EXPECT_NEAR(part->GetTransform().LocalPosition().y, t, 1e-5f);
        }
    }
}

// Starts the clip in Update and notes in LateUpdate how far it has come, which shows where in the
// frame animations advance.
class StepOrder : public Component {
public:
    Animation* animation = nullptr;
    // The slide never gives -1, so this value left over would mean that LateUpdate did not run.
    float seenInLateUpdate = -1.0f;
    void Update() override { animation->Play("slide"); }
    void LateUpdate() override { seenInLateUpdate = animation->GetTransform().LocalPosition().x; }
};

TEST_F(Animations, ClipsAdvanceAfterUpdateAndBeforeLateUpdate) {
    Animation* animation = MakeAnimated({.clips = {Slide("slide")}});
    auto* probe = GameObject::Create("probe")->AddComponent<StepOrder>();
    // Must be set before the first frame, because Update uses the pointer without a check.
    probe->animation = animation;
    Frames(1);
    // One full frame's way: the clip begun in this frame's Update has already moved. Advancing
    // before Update or after LateUpdate would show 0.
    EXPECT_NEAR(probe->seenInLateUpdate, 1.0f / 60.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
