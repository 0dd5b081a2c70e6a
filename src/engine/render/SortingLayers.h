#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// The ordered list of sorting layer names, back to front. The game defines it once at start-up;
// until then the only layer is "Default". Renderers resolve their layer name to an index once
// and keep it until the list changes (Version).
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    SortingLayers();

    // Replaces the list. It must hold "Default" once and no empty or repeated names.
    void Define(const std::vector<std::string>& namesBackToFront);

    // The index of a layer; an unknown name is logged once and answers the index of "Default".
    int IndexOf(std::string_view name);
    bool Contains(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }
    uint64_t Version() const { return version_; }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> indices_;
    std::unordered_set<std::string> reportedUnknown_;
    int defaultIndex_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine
