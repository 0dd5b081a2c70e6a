/*
 * Builds the standings' animations in code, as lists of keyframes. The figure's clips start from a
 * Pose, whose default curves are replaced where a movement needs it, and pass through Build, which
 * turns it into curves on named child objects. FigureClips collects them under the names
 * StandingsBoard plays, so the names and counts in both places must agree. The label, pop,
 * confetti and fireworks clips are built directly, without a Pose. Times are in seconds, and
 * looping clips depend on how their last keys meet their first.
 */
#include "modes/tournament/StandingsClips.h"

#include <array>
#include <string>

namespace modes {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Interpolation;
using engine::Keyframe;
using engine::WrapMode;

// Degrees from hanging straight; the left arm takes it negative and the right positive, which
// makes them mirror images.
constexpr float kArmRest = 18.0f;

// One dance: two beats of hops and sways per loop, the arms swinging between two angles.
struct DanceStyle {
    float beat;     // seconds per beat
    float hop;      // how high each beat jumps
    float sway;     // degrees the body leans each way
    float squash;   // how much a landing flattens the body
    float armFrom;  // the left arm's two angles (the right arm mirrors them)
    float armTo;
    bool alternate;  // the right arm swings against the left
    bool spin;       // one full turn per loop
    bool windmill;   // the arms circle
    bool robot;      // moves in steps
};

// The position in this table sets the clip's number: the first row becomes WinDance1. The number
// of rows must match StandingsBoard::kDances, or a drawn dance would have no clip.
constexpr std::array<DanceStyle, 10> kDances = {{
    {0.50f, 42, 0, 0.08f, -30, -150, false, false, false, false},
    {0.60f, 16, 10, 0.04f, -40, -160, true, false, false, false},
    {0.80f, 8, 18, 0.03f, -70, -100, false, false, false, false},
    {0.36f, 56, 0, 0.10f, -25, -170, false, false, false, false},
    {0.26f, 10, 12, 0.12f, -50, -80, true, false, false, false},
    {0.55f, 22, 6, 0.05f, -45, -150, true, false, false, false},
    {0.60f, 26, 0, 0.05f, -90, -100, false, true, false, false},
    {0.40f, 0, 14, 0.00f, -20, -95, true, false, false, true},
    {0.45f, 32, 4, 0.20f, -60, -120, false, false, false, false},
    {0.70f, 20, 8, 0.05f, 0, -360, false, false, true, false},
}};

// Every clip drives the same properties; these are the resting values of those it leaves alone.
struct Pose {
    std::vector<Keyframe> bodyY{{0, StandingsClips::kBodyRestY}};
    std::vector<Keyframe> bodyTurn{{0, 0}};
    std::vector<Keyframe> bodyScaleX{{0, 1}};
    std::vector<Keyframe> bodyScaleY{{0, 1}};
    std::vector<Keyframe> armLeft{{0, -kArmRest}};
    std::vector<Keyframe> armRight{{0, kArmRest}};
    bool happy = true;
    bool crown = false;
    bool tear = false;
};

// Writing the face, crown and tear states in each figure clip keeps them from leaking into the
// next: after "Winner", a sad clip switches the crown off and the frown on.
AnimationClip Build(std::string name, float length, WrapMode wrap, Pose pose) {
    AnimationClip clip{.name = std::move(name), .length = length, .wrapMode = wrap};
    clip.Curve("Body", AnimatedProperty::PositionY, std::move(pose.bodyY))
        .Curve("Body", AnimatedProperty::RotationZ, std::move(pose.bodyTurn))
        .Curve("Body", AnimatedProperty::ScaleX, std::move(pose.bodyScaleX))
        .Curve("Body", AnimatedProperty::ScaleY, std::move(pose.bodyScaleY))
        .Curve("Body/ArmL", AnimatedProperty::RotationZ, std::move(pose.armLeft))
        .Curve("Body/ArmR", AnimatedProperty::RotationZ, std::move(pose.armRight))
        .Curve("Body/Smile", AnimatedProperty::Active, {{0, pose.happy ? 1.0f : 0.0f}})
        .Curve("Body/Frown", AnimatedProperty::Active, {{0, pose.happy ? 0.0f : 1.0f}})
        .Curve("Body/Crown", AnimatedProperty::Active, {{0, pose.crown ? 1.0f : 0.0f}})
        .Curve("Body/Tear", AnimatedProperty::Active, {{0, pose.tear ? 1.0f : 0.0f}});
    // Over 2.4 s the tear reaches the bottom at 1.92 s, waits there and starts again at the top
    // with the next loop. Clips that hide the tear need no position for it.
    if (pose.tear) {
        // The tear runs down the cheek and starts again.
        clip.Curve("Body/Tear", AnimatedProperty::PositionY, {{0, 20}, {length * 0.8f, -50}, {length, -50}});
    }
    return clip;
}

// Negates the values and keeps the times and interpolation, so the opposite arm moves in step.
std::vector<Keyframe> Mirror(const std::vector<Keyframe>& keys) {
    std::vector<Keyframe> mirrored = keys;
    for (Keyframe& key : mirrored) {
        key.value = -key.value;
    }
    return mirrored;
}

// A loop is two beats, with the body on the ground at 0, one beat and two beats and highest
// half-way between. For the first style, with a beat of 0.5 s, the loop lasts 1 s and the body is
// 42 above rest at 0.25 s and 0.75 s.
AnimationClip Dance(int number, const DanceStyle& style) {
    const float beat = style.beat;
    const float length = beat * 2.0f;
    // Constant holds a key until the next one, so the robot jumps from pose to pose instead of
    // gliding.
    const Interpolation ease = style.robot ? Interpolation::Constant : Interpolation::Smooth;
    const float rest = StandingsClips::kBodyRestY;
    Pose pose;
    pose.bodyY = {{0, rest, ease},
                  {beat * 0.5f, rest + style.hop, ease},
                  {beat, rest, ease},
                  {beat * 1.5f, rest + style.hop, ease},
                  {length, rest, ease}};
    if (style.spin) {
        // Turns round and back: the figure faces away half-way through the loop.
        pose.bodyScaleX = {{0, 1, Interpolation::Smooth},
                           {beat * 0.5f, -1, Interpolation::Smooth},
                           {beat, -1, Interpolation::Smooth},
                           {beat * 1.5f, 1, Interpolation::Smooth},
                           {length, 1}};
    } else {
        // Leans one way on the first hop and the other way on the second, upright at each landing,
        // so the loop joins without a jump.
        pose.bodyTurn = {{0, 0, ease},
                         {beat * 0.5f, style.sway, ease},
                         {beat, 0, ease},
                         {beat * 1.5f, -style.sway, ease},
                         {length, 0, ease}};
    }
    // A squash of 0.08 gives a landing 0.92 high and 1.08 wide; at the top of a hop both are 1.
    const float flat = 1.0f - style.squash;
    const float wide = 1.0f + style.squash;
    pose.bodyScaleY = {{0, flat}, {beat * 0.5f, 1}, {beat, flat}, {beat * 1.5f, 1}, {length, flat}};
    // When spinning, the width already carries the turn, and writing the squash here would replace
    // it.
    if (!style.spin) {
        pose.bodyScaleX = {{0, wide}, {beat * 0.5f, 1}, {beat, wide}, {beat * 1.5f, 1}, {length, wide}};
    }
    // The angles must lie a whole number of turns apart, as 0 and -360 do, or the arms would jump
    // at each loop.
    if (style.windmill) {
        pose.armLeft = {{0, style.armFrom}, {length, style.armTo}};
        pose.armRight = Mirror(pose.armLeft);
    } else {
        pose.armLeft = {{0, style.armFrom, ease}, {beat, style.armTo, ease}, {length, style.armFrom, ease}};
        // Alternating arms start at opposite ends of the swing. With angles -40 and -160, the left
        // goes -40, -160, -40 while the right goes 160, 40, 160; mirrored, the right would go 40,
        // 160, 40.
        pose.armRight = style.alternate ? std::vector<Keyframe>{{0, -style.armTo, ease},
                                                                {beat, -style.armFrom, ease},
                                                                {length, -style.armTo, ease}}
                                        : Mirror(pose.armLeft);
    }
    return Build("WinDance" + std::to_string(number), length, WrapMode::Loop, std::move(pose));
}

// Numbers other than 1 and 2 get the third clip. The arms start at 4 degrees instead of the
// resting 18, so they hang almost straight.
AnimationClip Sad(int number) {
    const float rest = StandingsClips::kBodyRestY;
    Pose pose;
    pose.happy = false;
    pose.armLeft = {{0, -4}};
    pose.armRight = {{0, 4}};
    switch (number) {
        case 1:  // sinks and sways slowly, a tear running down
            pose.tear = true;
            pose.bodyY = {{0, rest}, {0.6f, rest - 16, Interpolation::Smooth}, {2.4f, rest - 16}};
            pose.bodyScaleY = {{0, 1}, {0.6f, 0.9f}};
            pose.bodyTurn = {{0, 0, Interpolation::Smooth},
                             {0.6f, 5, Interpolation::Smooth},
                             {1.5f, -5, Interpolation::Smooth},
                             {2.4f, 5, Interpolation::Smooth}};
            return Build("SadAnimation1", 2.4f, WrapMode::Loop, std::move(pose));
        case 2:  // shakes its head, no no no
            // The shake is over after 0.6 s, and the head then keeps still until the loop restarts
            // at 1.6 s.
            pose.bodyTurn = {{0, 0, Interpolation::Smooth},
                             {0.15f, -9, Interpolation::Smooth},
                             {0.45f, 9, Interpolation::Smooth},
                             {0.6f, 0, Interpolation::Smooth},
                             {1.6f, 0}};
            pose.bodyScaleY = {{0, 0.94f}};
            return Build("SadAnimation2", 1.6f, WrapMode::Loop, std::move(pose));
        default:  // slumps to one side and stays there
            // The moving curves reach their final values together at 0.8 s, the clip's length, and
            // ClampForever holds that pose. The left arm crosses from -4 to 10 while the right
            // stays at 4, so both end up leaning to the same side.
            pose.bodyTurn = {{0, 0, Interpolation::Smooth}, {0.8f, 13}};
            pose.bodyScaleY = {{0, 1, Interpolation::Smooth}, {0.8f, 0.84f}};
            pose.bodyScaleX = {{0, 1, Interpolation::Smooth}, {0.8f, 1.08f}};
            pose.bodyY = {{0, rest, Interpolation::Smooth}, {0.8f, rest - 10}};
            pose.armLeft = {{0, -4, Interpolation::Smooth}, {0.8f, 10}};
            return Build("SadAnimation3", 0.8f, WrapMode::ClampForever, std::move(pose));
    }
}

AnimationClip Winner() {
    const float rest = StandingsClips::kBodyRestY;
    Pose pose;
    pose.crown = true;
    // A high jump of 80 and a lower one of 30 per loop, landing at 0.6 s and 1.2 s. The scale keys
    // below use the same times, so the body is flat and wide on landing and stretched at the top
    // of the high jump.
    pose.bodyY = {{0, rest, Interpolation::Smooth},
                  {0.3f, rest + 80, Interpolation::Smooth},
                  {0.6f, rest, Interpolation::Smooth},
                  {0.9f, rest + 30, Interpolation::Smooth},
                  {1.2f, rest}};
    pose.bodyScaleY = {{0, 0.88f}, {0.3f, 1.06f}, {0.6f, 0.9f}, {0.9f, 1.02f}, {1.2f, 0.88f}};
    pose.bodyScaleX = {{0, 1.1f}, {0.3f, 0.96f}, {0.6f, 1.08f}, {0.9f, 1}, {1.2f, 1.1f}};
    pose.armLeft = {{0, -160, Interpolation::Smooth}, {0.6f, -135, Interpolation::Smooth}, {1.2f, -160}};
    pose.armRight = Mirror(pose.armLeft);
    return Build("Winner", 1.2f, WrapMode::Loop, std::move(pose));
}

// A slow breath: half-way through, the body is 4% taller and the arms are 6 degrees further out.
// First and last keys match, so the loop has no visible seam.
AnimationClip Idle() {
    Pose pose;
    pose.bodyScaleY = {{0, 1, Interpolation::Smooth}, {0.9f, 1.04f, Interpolation::Smooth}, {1.8f, 1}};
    pose.armLeft = {{0, -kArmRest, Interpolation::Smooth},
                    {0.9f, -kArmRest - 6, Interpolation::Smooth},
                    {1.8f, -kArmRest}};
    pose.armRight = Mirror(pose.armLeft);
    return Build("Idle", 1.8f, WrapMode::Loop, std::move(pose));
}

}  // namespace

std::vector<AnimationClip> StandingsClips::FigureClips() {
    std::vector<AnimationClip> clips{Idle(), Winner()};
    for (size_t dance = 0; dance < kDances.size(); ++dance) {
        // Clip numbers start at 1, as StandingsBoard draws them, while the table starts at 0.
        clips.push_back(Dance(static_cast<int>(dance) + 1, kDances[dance]));
    }
    // The bound must match StandingsBoard::kSadClips.
    for (int sad = 1; sad <= 3; ++sad) {
        clips.push_back(Sad(sad));
    }
    return clips;
}

// Moves the child "Text" and not the label itself, so the place that StandingsBoard gave the label
// is kept. The text rises from 80 to 220, swells to 1.2 before settling at 1, and stays opaque
// until 0.9 s, then fades out by 1.5 s.
AnimationClip StandingsClips::LabelRise() {
    AnimationClip clip{.name = "LabelRise", .length = 1.5f};
    clip.Curve("Text", AnimatedProperty::PositionY, {{0, 80, Interpolation::Smooth}, {1.5f, 220}})
        .Curve("Text", AnimatedProperty::ColorA, {{0, 1}, {0.9f, 1}, {1.5f, 0}})
        .Curve("Text", AnimatedProperty::ScaleX,
               {{0, 0.4f, Interpolation::Smooth}, {0.25f, 1.2f}, {0.45f, 1}})
        .Curve("Text", AnimatedProperty::ScaleY,
               {{0, 0.4f, Interpolation::Smooth}, {0.25f, 1.2f}, {0.45f, 1}});
    return clip;
}

// The second zero key holds the object invisible through the delay; without it, growth would begin
// at once. With a delay of 0.5 s it overshoots to 1.3 at 0.75 s and settles at 1 at 0.95 s, where
// the clip ends.
AnimationClip StandingsClips::Pop(float delay) {
    AnimationClip clip{.name = "Pop", .length = delay + 0.45f};
    const std::vector<Keyframe> scale = {{0, 0},
                                         {delay, 0, Interpolation::Smooth},
                                         {delay + 0.25f, 1.3f, Interpolation::Smooth},
                                         {delay + 0.45f, 1}};
    clip.Curve("", AnimatedProperty::ScaleX, scale).Curve("", AnimatedProperty::ScaleY, scale);
    return clip;
}

AnimationClip StandingsClips::ConfettiFall(int bits) {
    constexpr float kLength = 2.2f;
    constexpr float kTop = 380.0f;
    constexpr float kBottom = -380.0f;
    AnimationClip clip{.name = "ConfettiFall", .length = kLength, .wrapMode = WrapMode::Loop};
    for (int bit = 0; bit < bits; ++bit) {
        const std::string path = "Bit" + std::to_string(bit + 1);
        // Each bit starts part-way down, falls to the bottom and jumps back to the top.
        const float phase = static_cast<float>((bit * 5) % bits) / static_cast<float>(bits);
        const float start = kTop + (kBottom - kTop) * phase;
        const float landAt = kLength * (1.0f - phase);
        // The Constant key keeps the bit at the bottom until it reappears at the top 0.001 s
        // later, instead of sliding up. It then falls back to its start height by the end of the
        // loop, where the next one picks it up.
        clip.Curve(path, AnimatedProperty::PositionY,
                   {{0, start},
                    {landAt, kBottom, Interpolation::Constant},
                    {landAt + 0.001f, kTop},
                    {kLength, start}});
        // A whole turn ends at the angle it began with, so the loop does not jerk; neighbours turn
        // opposite ways.
        const float turn = bit % 2 == 0 ? 360.0f : -360.0f;
        clip.Curve(path, AnimatedProperty::RotationZ, {{0, 0}, {kLength, turn}});
    }
    return clip;
}

AnimationClip StandingsClips::Fireworks(int bursts) {
    constexpr float kLength = 2.4f;
    AnimationClip clip{.name = "Fireworks", .length = kLength, .wrapMode = WrapMode::Loop};
    for (int burst = 0; burst < bursts; ++burst) {
        const std::string path = "Burst" + std::to_string(burst + 1);
        // Spreads the starts evenly over the loop: two bursts start at 0 s and 1.2 s.
        const float from = kLength * static_cast<float>(burst) / static_cast<float>(bursts);
        const float to = from + 0.9f;
        // The second of two bursts keeps scale 0 until 1.2 s, which hides its opacity climbing
        // meanwhile. It grows to 1.4 by 2.1 s and fades from 1.8 s to 2.1 s. It stays large but
        // transparent until the loop ends, so its return to 0 is not seen.
        const std::vector<Keyframe> scale = {
            {0, 0}, {from, 0, Interpolation::Smooth}, {to, 1.4f}, {kLength, 1.4f}};
        clip.Curve(path, AnimatedProperty::ScaleX, scale)
            .Curve(path, AnimatedProperty::ScaleY, scale)
            .Curve(path, AnimatedProperty::ColorA,
                   {{0, 0}, {from, 1}, {from + 0.6f, 1}, {to, 0}, {kLength, 0}});
    }
    return clip;
}

}  // namespace modes
