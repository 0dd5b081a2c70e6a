#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Drawing.h"

namespace engine {

// Sprite ids and their drawings. The game registers its drawings in code; a few generic ones are
// built in: "Square", "Circle", "Knob", "Ring", "RoundedPanel", "Triangle", and "Missing", the
// magenta box drawn for an unknown id. Renderers resolve ids to indices once; indices stay valid
// for the life of the library, and registering an id again replaces its drawing in place.
class SpriteLibrary {
public:
    static constexpr int kMissing = 0;

    SpriteLibrary();

    // Shapes with bad values (NaN, negative sizes, too few points) are logged and left out.
    void Register(const std::string& id, Drawing drawing);

    // A set of drawings registered by a function, made when `Realize` names it or when any id is
    // looked up and not found: a run that plays one game never draws the other games' sets, and
    // a lookup always answers as if every set had been made at once. Sets that register the same
    // id must agree on its drawing.
    using Registrar = void (*)(SpriteLibrary&);
    void Defer(Registrar registrar);
    void Realize(Registrar registrar);

    // The index of an id; an unknown id is logged once and answers kMissing.
    int Resolve(std::string_view id);
    // The index of an id, or -1; never logs.
    int Find(std::string_view id);
    bool Contains(std::string_view id) { return Find(id) >= 0; }

    const Drawing& Get(int index) const;
    const std::string& IdOf(int index) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    // Bumped by every registration; renderers re-resolve their id when it changes.
    uint64_t Version() const { return version_; }
    // Bumped when this one drawing is replaced, for backends that cache tessellations.
    uint64_t Revision(int index) const;

private:
    struct Entry {
        std::string id{};
        Drawing drawing{};
        uint64_t revision = 0;
    };
    void RegisterBuiltins();
    int Indexed(std::string_view id) const;
    static Drawing Validated(const std::string& id, Drawing drawing);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, int> indices_;
    std::unordered_set<std::string> reportedUnknown_;
    std::vector<Registrar> deferred_;
    uint64_t version_ = 1;
};

}  // namespace engine
