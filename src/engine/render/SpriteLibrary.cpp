/*
 * Keeps drawings in a growing list with a map from id to position; entries are replaced in place
 * or added at the end, never removed, which is what keeps indices valid. Register checks a drawing
 * before storing it and raises one counter that serves as both the library's version and the
 * entry's revision. Lookups by id go through Find, which runs the waiting registrars on a miss,
 * and Resolve turns a miss that remains into the placeholder.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Why a shape cannot be drawn, or nothing when it can.
const char* ShapeProblem(const Shape& shape) {
    // Tested before the signs below, because every comparison with NaN is false and a NaN size
    // would pass as not negative.
    if (!Finite(shape.center) || !Finite(shape.size) || !std::isfinite(shape.rotation) ||
        !std::isfinite(shape.cornerRadius) || !std::isfinite(shape.width) ||
        !std::isfinite(shape.startAngle) || !std::isfinite(shape.endAngle) ||
        !std::isfinite(shape.outlineWidth) ||
        !std::all_of(shape.points.begin(), shape.points.end(), Finite)) {
        return "a value is not a number";
    }
    if (shape.size.x < 0.0f || shape.size.y < 0.0f || shape.width < 0.0f || shape.outlineWidth < 0.0f) {
        return "a size is negative";
    }
    switch (shape.kind) {
        case ShapeKind::Polygon:
            return shape.points.size() < 3 ? "a polygon needs three points" : nullptr;
        case ShapeKind::Polyline:
            return shape.points.size() < 2 ? "a line needs two points" : nullptr;
        case ShapeKind::Capsule:
            return shape.points.size() != 2 ? "a capsule needs its two end points" : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    RegisterBuiltins();
}

// Takes the drawing by value and returns the cleaned copy. A bad shape costs only itself, and the
// logged number is its position in the drawing as it was handed in. With shape 1 of 0 to 2 bad,
// shape 2 moves into slot 1, kept ends at 2 and the last slot is erased.
Drawing SpriteLibrary::Validated(const std::string& id, Drawing drawing) {
    // Kept shapes move up in place over the ones left out: nearly all drawings keep every shape.
    size_t kept = 0;
    for (size_t i = 0; i < drawing.shapes.size(); ++i) {
        Shape& shape = drawing.shapes[i];
        if (const char* problem = ShapeProblem(shape)) {
            Log::Error("sprite \"" + id + "\" shape " + std::to_string(i) + ": " + problem + "; left out");
            continue;
        }
        // Corner fractions and colours out of range are pulled back in rather than costing the
        // shape; NaN corners were already refused above, as clamp would let them through.
        shape.cornerRadius = std::clamp(shape.cornerRadius, 0.0f, 0.5f);
        shape.fill = shape.fill.Clamped();
        shape.outlineColor = shape.outlineColor.Clamped();
        // Skipped while nothing has been left out, since moving a shape onto itself could empty
        // its point list.
        if (kept != i) {
            drawing.shapes[kept] = std::move(shape);
        }
        ++kept;
    }
    drawing.shapes.erase(drawing.shapes.begin() + static_cast<std::ptrdiff_t>(kept), drawing.shapes.end());
    if (!Finite(drawing.size) || drawing.size.x <= 0.0f || drawing.size.y <= 0.0f) {
        Log::Error("sprite \"" + id + "\" has no usable size; 1 x 1 used");
        drawing.size = glm::vec2(1.0f);
    }
    return drawing;
}

void SpriteLibrary::Register(const std::string& id, Drawing drawing) {
    ENGINE_ASSERT(!id.empty(), "a sprite needs an id");
    Drawing checked = Validated(id, std::move(drawing));
    // The version starts at 1, so the seven built-in sprites take revisions 2 to 8. Registering
    // "Square" again right after that gives it revision 9 and leaves it at index 1.
    ++version_;
    if (auto found = indices_.find(id); found != indices_.end()) {
        Entry& entry = entries_[static_cast<size_t>(found->second)];
        entry.drawing = std::move(checked);
        entry.revision = version_;
        return;
    }
    indices_.emplace(id, static_cast<int>(entries_.size()));
    entries_.push_back(Entry{id, std::move(checked), version_});
}

// Can run waiting registrars through Find, so the version may rise during the call; a caller that
// caches the result should read the version afterwards.
int SpriteLibrary::Resolve(std::string_view id) {
    const int index = Find(id);
    if (index >= 0) {
        return index;
    }
    if (reportedUnknown_.emplace(id).second) {
        Log::Warning("unknown sprite \"" + std::string(id) + "\"; drawn as the placeholder");
    }
    return kMissing;
}

void SpriteLibrary::Defer(Registrar registrar) {
    // A null function is ignored, and one that is already waiting is not added twice.
    if (registrar != nullptr && std::find(deferred_.begin(), deferred_.end(), registrar) == deferred_.end()) {
        deferred_.push_back(registrar);
    }
}

void SpriteLibrary::Realize(Registrar registrar) {
    if (auto pending = std::find(deferred_.begin(), deferred_.end(), registrar); pending != deferred_.end()) {
        // Taken off the list before it runs: a lookup inside the registrar may change the list,
        // and must not start the same registrar again.
        deferred_.erase(pending);
        registrar(*this);
    }
}

int SpriteLibrary::Indexed(std::string_view id) const {
    auto found = indices_.find(std::string(id));
    return found == indices_.end() ? -1 : found->second;
}

// Not const, because a miss registers the waiting sets. Once they have run the list is empty, and
// later misses cost a single map lookup until something is deferred again.
int SpriteLibrary::Find(std::string_view id) {
    const int index = Indexed(id);
    if (index >= 0 || deferred_.empty()) {
        return index;
    }
    // Not found yet: every set still waiting is made, in the order they were deferred.
    const std::vector<Registrar> pending = std::move(deferred_);
    // Emptied before the registrars run, so that a lookup made inside one of them cannot start the
    // whole round again.
    deferred_.clear();
    for (Registrar registrar : pending) {
        registrar(*this);
    }
    return Indexed(id);
}

// The reference holds until the next registration, which may move the entries or replace this
// drawing.
const Drawing& SpriteLibrary::Get(int index) const {
    ENGINE_ASSERT(index >= 0 && index < Count(), "sprite index out of range");
    return entries_[static_cast<size_t>(index)].drawing;
}

const std::string& SpriteLibrary::IdOf(int index) const {
    ENGINE_ASSERT(index >= 0 && index < Count(), "sprite index out of range");
    return entries_[static_cast<size_t>(index)].id;
}

uint64_t SpriteLibrary::Revision(int index) const {
    ENGINE_ASSERT(index >= 0 && index < Count(), "sprite index out of range");
    return entries_[static_cast<size_t>(index)].revision;
}

void SpriteLibrary::RegisterBuiltins() {
    const Color white = Color::White();
    // Index 0: the placeholder, magenta whatever the renderer's colour, crossed so it reads as missing.
    const Color cross = Color::FromBytes(60, 0, 60);
    Register("Missing", Drawing{{Shape::Box({0, 0}, {1, 1}, Color::Magenta()).Untinted(),
                                 Shape::Line({{-0.5f, -0.5f}, {0.5f, 0.5f}}, 0.08f, cross).Untinted(),
                                 Shape::Line({{-0.5f, 0.5f}, {0.5f, -0.5f}}, 0.08f, cross).Untinted()}});
    // Resolve answers kMissing without a lookup, so "Missing" has to be registered before anything
    // else.
    ENGINE_ASSERT(Find("Missing") == kMissing, "the placeholder must be the first sprite");
    Register("Square", Drawing{{Shape::Box({0, 0}, {1, 1}, white)}});
    Register("Circle", Drawing{{Shape::Circle({0, 0}, 0.5f, white)}});
    Register("Knob",
             Drawing{{Shape::Circle({0, 0}, 0.5f, white).WithOutline(Color::FromBytes(0, 0, 0, 90), 0.06f)}});
    Register("Ring", Drawing{{Shape::Ring({0, 0}, 0.5f, 0.1f, white)}});
    Register("RoundedPanel", Drawing{{Shape::RoundedBox({0, 0}, {1, 1}, 0.15f, white)}});
    Register("Triangle", Drawing{{Shape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}}, white)}});
}

}  // namespace engine
