#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The read-only files shipped with the game (text tables, map layouts, the local policy page):
// $COUCHFEST_ASSETS if set, else the `data` folder beside or above the program, else the source
// tree's data folder the build was made from.
class AssetFolder {
public:
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(std::string_view relative) { return Root() / relative; }
    // Reads a shipped file; logs and returns nullopt when it is missing.
    static std::optional<std::string> Read(std::string_view relative);
};

}  // namespace engine
