/*
 * Maps sorting layer names to their place in a back-to-front list, so a higher index lies further
 * forward. Define builds and checks a new map before it replaces the old one, and IndexOf answers
 * from that map, falling back to the index of "Default".
 */
#include "engine/render/SortingLayers.h"

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

SortingLayers::SortingLayers() {
    Define({std::string(kDefault)});
}

void SortingLayers::Define(const std::vector<std::string>& namesBackToFront) {
    std::unordered_map<std::string, int> indices;
    for (size_t i = 0; i < namesBackToFront.size(); ++i) {
        const std::string& name = namesBackToFront[i];
        ENGINE_ASSERT(!name.empty(), "a sorting layer needs a name");
        ENGINE_ASSERT(indices.emplace(name, static_cast<int>(i)).second,
                      "sorting layer named twice: " + name);
    }
    auto defaultLayer = indices.find(std::string(kDefault));
    ENGINE_ASSERT(defaultLayer != indices.end(), "the sorting layers must include \"Default\"");
    names_ = namesBackToFront;
    indices_ = std::move(indices);
    defaultIndex_ = indices_.at(std::string(kDefault));
    // Names are judged afresh against the new list, so one that is still unknown is logged once
    // more.
    reportedUnknown_.clear();
    // Indices handed out earlier may now mean another layer; the new number tells their holders to
    // ask again.
    ++version_;
}

int SortingLayers::IndexOf(std::string_view name) {
    const std::string key(name);
    if (auto found = indices_.find(key); found != indices_.end()) {
        return found->second;
    }
    // insert reports true only the first time a name is added, which keeps a lookup repeated every
    // frame from filling the log.
    if (reportedUnknown_.insert(key).second) {
        Log::Warning("unknown sorting layer \"" + key + "\"; drawn on \"Default\"");
    }
    return defaultIndex_;
}

bool SortingLayers::Contains(std::string_view name) const {
    return indices_.count(std::string(name)) != 0;
}

}  // namespace engine
