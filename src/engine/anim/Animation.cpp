/*
 * Plays keyframed clips on a game object by writing curve values into its transform, colours and
 * flags. Advance drives each step: it moves the playing clip's clock, PositionAt folds that clock
 * into a playhead, Sample writes the curves' values there, and FireEvents runs the calls the step
 * passed over. Clip states sit behind unique_ptr, so playing_ stays valid while clips_ grows.
 * Begin has to resolve a clip's targets before it can be sampled. playSerial_ changes at each
 * start and stop, which is how FireEvents notices that a callback changed what is playing.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Remainder.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Color WithChannel(Color color, AnimatedProperty property, float value) {
    // Smooth curves can overshoot their keys, so a value of 1.1 is written as 1.
    const float channel = std::clamp(value, 0.0f, 1.0f);
    switch (property) {
        case AnimatedProperty::ColorR:
            color.r = channel;
            break;
        case AnimatedProperty::ColorG:
            color.g = channel;
            break;
        case AnimatedProperty::ColorB:
            color.b = channel;
            break;
        default:
            color.a = channel;
            break;
    }
    return color;
}

bool IsColor(AnimatedProperty property) {
    return property == AnimatedProperty::ColorR || property == AnimatedProperty::ColorG ||
           property == AnimatedProperty::ColorB || property == AnimatedProperty::ColorA;
}

template <class T>
void WriteColor(Component& part, AnimatedProperty property, float value) {
    // The cast is unchecked: Bind must pair this writer with a part of the same T. Reading the
    // colour back first lets separate curves for R, G, B and A add up on one part.
    auto& coloured = static_cast<T&>(part);
    coloured.SetColor(WithChannel(coloured.GetColor(), property, value));
}

void WriteAnchoredPosition(Component& part, AnimatedProperty property, float value) {
    auto& rect = static_cast<RectTransform&>(part);
    glm::vec2 position = rect.AnchoredPosition();
    // The index is the distance from PositionX, 0 or 1. Bind picks this writer for X and Y only; Z
    // would index past the end of the vec2.
    position[static_cast<int>(property) - static_cast<int>(AnimatedProperty::PositionX)] = value;
    rect.SetAnchoredPosition(position);
}

void Apply(GameObject& target, const PropertyCurve& curve, float value) {
    Transform& transform = target.GetTransform();
    switch (curve.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            // Relies on X, Y and Z following each other in the enum: PositionY minus PositionX is
            // 1, the y of the vector. The rotation and scale cases count the same way.
            const int axis = static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::PositionX);
            glm::vec3 position = transform.LocalPosition();
            position[axis] = value;
            transform.SetLocalPosition(position);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: {
            const int axis = static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::RotationX);
            glm::vec3 angles = transform.LocalEulerAngles();
            angles[axis] = value;
            transform.SetLocalEulerAngles(angles);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            const int axis = static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::ScaleX);
            glm::vec3 scale = transform.LocalScale();
            scale[axis] = value;
            transform.SetLocalScale(scale);
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            break;  // an object with nothing to colour
        case AnimatedProperty::Active:
            // Writes only on a change, since a playing clip is sampled every step. A value of
            // exactly 0.5 counts as off.
            if (target.ActiveSelf() != (value > 0.5f)) {
                target.SetActive(value > 0.5f);
            }
            break;
        case AnimatedProperty::Enabled:
            if (Component* component = curve.component ? curve.component(target) : nullptr) {
                if (component->Enabled() != (value > 0.5f)) {
                    component->SetEnabled(value > 0.5f);
                }
            }
            break;
    }
}

// Walks one name per pass: "Body/Arm" finds "Body", then "Arm" below it. An empty path gives the
// root itself, and a name that is not found ends the walk with null.
GameObject* FindByPath(GameObject& root, std::string_view path) {
    Transform* node = &root.GetTransform();
    while (!path.empty() && node != nullptr) {
        const size_t slash = path.find('/');
        node = node->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node != nullptr ? &node->Owner() : nullptr;
}

}  // namespace

Animation::Animation(AnimationDef def)
    : system_(&AnimationSystem::Get()), autoplay_(std::move(def.autoplay)) {
    for (AnimationClip& clip : def.clips) {
        AddClip(std::move(clip));
    }
}

Animation::~Animation() {
    // The system holds plain pointers, so a registered animation must leave its list before it
    // goes. OnDisable clears the flag, which avoids a second removal.
    if (registered_) {
        system_->Unregister(*this);
    }
}

void Animation::AddClip(AnimationClip clip) {
    // Written as a negation so that NaN and infinity are caught along with negative lengths. The 0
    // set below makes Length() fall back to the last key or event.
    if (!(std::isfinite(clip.length) && clip.length >= 0.0f)) {
        Log::Error("animation clip \"" + clip.name + "\" length is not 0 or more; its keys decide it");
        clip.length = 0.0f;
    }
    if (ClipState* existing = Find(clip.name)) {
        // Kept in place, so a clip replaced while it plays goes on with its new data.
        existing->clip = std::move(clip);
        existing->length = existing->clip.Length();
        existing->targets.clear();
        // The new clip may have other curves, so the old targets no longer match by index. Only
        // the playing clip needs them now; the others get theirs in Begin.
        if (existing == playing_) {
            ResolveTargets(*existing);
        }
        return;
    }
    auto state = std::make_unique<ClipState>();
    state->clip = std::move(clip);
    state->length = state->clip.Length();
    clips_.push_back(std::move(state));
}

Animation::ClipState* Animation::Find(std::string_view name) const {
    for (const auto& state : clips_) {
        if (state->clip.name == name) {
            return state.get();
        }
    }
    return nullptr;
}

Animation::ClipState* Animation::Require(std::string_view name, const char* action) const {
    ClipState* state = Find(name);
    if (state == nullptr) {
        Log::Error(std::string("cannot ") + action + " animation \"" + std::string(name) + "\" on \"" +
                   Name() + "\": no such clip");
    }
    return state;
}

bool Animation::Play(std::string_view name) {
    ClipState* state = Require(name, "play");
    if (state == nullptr) {
        return false;
    }
    // A clip already playing keeps its clock, so calling this every frame does not hold it at the
    // start.
    if (state != playing_) {
        Begin(*state);
    }
    return true;
}

bool Animation::Restart(std::string_view name) {
    ClipState* state = Require(name, "restart");
    if (state == nullptr) {
        return false;
    }
    Begin(*state);
    return true;
}

void Animation::Begin(ClipState& state) {
    playing_ = &state;
    // Counts even when the same clip restarts, so a FireEvents loop still running from the earlier
    // play drops its remaining events.
    ++playSerial_;
    state.elapsed = 0.0f;
    state.position = 0.0f;
    state.fresh = true;
    // Looked up at each start, so objects added or moved since the last play are found. The pose
    // itself is first written by the next Advance.
    ResolveTargets(state);
}

// The clip's clock is not reset, so ClipTime still tells where it stopped until the next Begin.
void Animation::Stop() {
    if (playing_ != nullptr) {
        playing_ = nullptr;
        ++playSerial_;
    }
}

void Animation::Stop(std::string_view name) {
    if (playing_ != nullptr && playing_->clip.name == name) {
        Stop();
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ != nullptr && playing_->clip.name == name;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    ClipState* state = Require(name, "set the speed of");
    if (state == nullptr) {
        return;
    }
    // A rejected speed leaves the earlier one in force. Speed 0 is allowed: the clock stands still
    // while the pose is still written each step.
    if (!(std::isfinite(speed) && speed >= 0.0f)) {
        Log::Error("animation speed " + std::to_string(speed) + " is not 0 or more; kept");
        return;
    }
    state->speed = speed;
}

float Animation::Speed(std::string_view name) const {
    const ClipState* state = Find(name);
    return state != nullptr ? state->speed : 0.0f;
}

float Animation::ClipTime(std::string_view name) const {
    const ClipState* state = Find(name);
    return state != nullptr ? state->position : 0.0f;
}

void Animation::ResolveTargets(ClipState& state) {
    // One target per curve, at the same index. Fresh entries have serial 0, which makes Sample
    // look up their parts again.
    state.targets.assign(state.clip.curves.size(), CurveTarget());
    for (size_t i = 0; i < state.clip.curves.size(); ++i) {
        const std::string& path = state.clip.curves[i].path;
        GameObject* target = FindByPath(GetGameObject(), path);
        if (target == nullptr) {
            Log::Error("animation \"" + state.clip.name + "\" on \"" + Name() + "\": no object at \"" + path +
                       "\"; that curve is skipped");
        }
        state.targets[i].object = target;
    }
}

float Animation::PositionAt(const ClipState& state, float elapsed) const {
    const float length = state.length;
    // Without length there is nothing to divide by, so the playhead stays at 0.
    if (length <= 0.0f) {
        return 0.0f;
    }
    switch (state.clip.wrapMode) {
        case WrapMode::Loop:
            return Remainder(elapsed, length);
        case WrapMode::PingPong: {
            // One period is there and back. With length 2, an elapsed time of 3 is past the turn
            // and gives 4 - 3 = 1, on the way back.
            const float phase = Remainder(elapsed, 2.0f * length);
            return phase <= length ? phase : 2.0f * length - phase;
        }
        default:
            return std::min(elapsed, length);
    }
}

void Animation::Bind(CurveTarget& bound, const GameObject& target, AnimatedProperty property) {
    // Recorded even if no part is found below, so a failed lookup is not repeated each step. With
    // part left null, Sample goes through Apply instead.
    bound.partSerial = target.ComponentSerial();
    bound.part = nullptr;
    bound.write = nullptr;
    // A colour goes to the sprite renderer, else the image or text, else the world text; a UI
    // element's x and y are its anchored position.
    if (IsColor(property)) {
        if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
            bound.part = sprite;
            bound.write = &WriteColor<SpriteRenderer>;
        } else if (auto* graphic = target.GetComponent<Graphic>()) {
            bound.part = graphic;
            bound.write = &WriteColor<Graphic>;
        } else if (auto* text = target.GetComponent<TextRenderer>()) {
            bound.part = text;
            bound.write = &WriteColor<TextRenderer>;
        }
    } else if (property == AnimatedProperty::PositionX || property == AnimatedProperty::PositionY) {
        if (auto* rect = target.GetComponent<RectTransform>()) {
            bound.part = rect;
            bound.write = &WriteAnchoredPosition;
        }
    }
}

void Animation::Sample(ClipState& state, float position) {
    // Both sizes are read again on each pass, because an Active or Enabled curve can run game code
    // that replaces this clip through AddClip.
    for (size_t i = 0; i < state.clip.curves.size() && i < state.targets.size(); ++i) {
        CurveTarget& bound = state.targets[i];
        GameObject* target = bound.object.Get();
        if (target == nullptr) {
            continue;
        }
        const PropertyCurve& curve = state.clip.curves[i];
        if (curve.property == AnimatedProperty::Active || curve.property == AnimatedProperty::Enabled) {
            // Has to come before the write: the system copies the animations still to come into
            // handles while its list is unchanged.
            system_->BeforeGameCode();  // switching runs callbacks
        }
        // The part is a plain pointer, good only while the object's component serial is the one it
        // was looked up under, so this check must precede its use.
        if (bound.partSerial != target->ComponentSerial()) {
            Bind(bound, *target, curve.property);
        }
        const float value = curve.curve.Evaluate(position);
        if (bound.part != nullptr) {
            bound.write(*bound.part, curve.property, value);
        } else {
            Apply(*target, curve, value);
        }
    }
}

void Animation::Advance(float deltaTime) {
    ClipState* state = playing_;
    if (state == nullptr) {
        return;
    }
    const float length = state->length;
    const WrapMode wrap = state->clip.wrapMode;
    // A negative frame time counts as 0, so the clock never runs backwards.
    const float step = std::max(0.0f, deltaTime) * state->speed;
    const float from = state->elapsed;
    float to = from + step;
    // With length 0.5, a step from 0.49 to 0.51 ends the clip; the clock is then cut to 0.5, so
    // the exact last pose is written. A Once clip of length 0 ends on its first step.
    const bool ends = wrap == WrapMode::Once && to >= length;
    if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) {
        to = std::min(to, length);
    }
    state->elapsed = to;
    state->position = PositionAt(*state, to);
    Sample(*state, state->position);
    // Read before it is cleared. Steps of 0 leave it set, so an event at time 0 waits through a
    // pause for the first real step.
    const bool includeStart = state->fresh;
    if (step > 0.0f) {
        state->fresh = false;
    }
    if (ends) {
        // Stopped before its last events run, so an event at the end can start it again.
        playing_ = nullptr;
        // Changed before FireEvents takes its copy of the serial, so the clip's own end does not
        // cut off its last events.
        ++playSerial_;
    }
    // The second condition lets a Once clip of length 0 fire its events even when its only step is
    // 0.
    if (step > 0.0f || (ends && includeStart)) {
        FireEvents(*state, from, to, includeStart);
    }
    // Keep the clock small on clips that go on for ever.
    if (playing_ == state && length > 0.0f) {
        if (wrap == WrapMode::Loop) {
            state->elapsed = Remainder(state->elapsed, length);
        } else if (wrap == WrapMode::PingPong) {
            // Wraps by the full period to keep the direction: with length 2, a clock of 3 is on
            // the way back, and wrapping by 2 would make it 1, on the way out.
            state->elapsed = Remainder(state->elapsed, 2.0f * length);
        }
    }
}

void Animation::FireEvents(const ClipState& state, float from, float to, bool includeStart) {
    const float length = state.length;
    const WrapMode wrap = state.clip.wrapMode;
    // Each event is due at most once per step (its first time in the window); a repeating clip also
    // looks at no more than its last pass, which bounds the work of a huge step.
    const bool repeats = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    // With length 1, a step from 0.3 to 5 looks only at times after 4, up to and including 5.
    const bool cut = repeats && length > 0.0f && to - from >= length;
    const float low = cut ? to - length : from;
    auto inWindow = [&](float t) {
        // The start is left out and the end included, so an event on the border of two steps fires
        // in the first of them only. A fresh clip also takes its start, or an event at 0 would be
        // missed.
        return (t > low || (includeStart && !cut && t == low)) && t <= to;
    };

    struct Due {
        float time;
        std::function<void()> call;
    };
    std::vector<Due> due;
    for (const AnimationEvent& event : state.clip.events) {
        if (!event.call) {
            continue;
        }
        // An event set past the end fires at the end, and a negative one at the start.
        const float at = std::clamp(event.time, 0.0f, length);
        float first = -1.0f;
        auto consider = [&](float t) {
            if (inWindow(t) && (first < 0.0f || t < first)) {
                first = t;
            }
        };
        if (length <= 0.0f || !repeats) {
            consider(at);
        } else {
            const float period = wrap == WrapMode::Loop ? length : 2.0f * length;
            // Goes over the passes the window touches, in unwrapped time. For a loop of length 1
            // and a window from 0.9 to 1.2, an event at 0.1 misses as 0.1 and hits as 1.1.
            for (float k = std::floor(low / period); k <= std::floor(to / period); k += 1.0f) {
                consider(k * period + at);
                if (wrap == WrapMode::PingPong) {
                    // The same spot on the way back: with length 2, an event at 0.5 is also due at
                    // 3.5.
                    consider(k * period + 2.0f * length - at);
                }
            }
        }
        if (first >= 0.0f) {
            // Holds a copy of the call, so an event that replaces the clip does not destroy the
            // function being run.
            due.push_back(Due{first, event.call});
        }
    }
    if (due.empty()) {
        return;
    }
    system_->BeforeGameCode();
    // Stable, so events due at the same time run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    // A call may destroy this animation, so the loop tests this handle before it reads
    // playSerial_, which is a member.
    const Ref<Animation> self(this);
    const uint64_t serial = playSerial_;
    for (const Due& event : due) {
        event.call();
        // The event may have stopped or restarted this animation, or switched its object off.
        if (!self.IsValid() || playSerial_ != serial) {
            return;
        }
    }
}

void Animation::OnEnable() {
    system_->Register(*this);
    registered_ = true;
    if (!autoplay_.empty()) {
        Restart(autoplay_);
    }
}

void Animation::OnDisable() {
    // Changes the serial if a clip was playing, so an event that switches its own object off is
    // the last one run.
    Stop();
    system_->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
