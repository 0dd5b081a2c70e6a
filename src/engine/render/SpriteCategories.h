#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// A table of sprite ids by category and label ("FishImg" / "Fish3" -> "FishGreen"), given by the
// game to sprite resolvers; many resolvers can share one table.
class SpriteCategories {
public:
    void Add(const std::string& category, const std::string& label, std::string spriteId);
    // The sprite id, or nullptr when the table has no such entry.
    const std::string* Find(std::string_view category, std::string_view label) const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> table_;
};

}  // namespace engine
