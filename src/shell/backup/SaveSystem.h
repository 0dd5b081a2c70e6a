#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The backup file's place: the data folder + "/Saves/" + "/save.txt". Writes are atomic, so a
// crash during a save leaves the previous file.
class SaveSystem {
public:
    static std::string SAVE_FOLDER;
    // A real backup is a few kilobytes; a file far larger is not one and is not read.
    static constexpr size_t kFileLimitBytes = size_t{4} << 20;

    static void Init();
    static bool Save(std::string_view text);
    static std::optional<std::string> Load();
    // Keeps a damaged file's bytes beside it (save.damaged.txt) before anything replaces it.
    static void KeepDamaged(std::string_view text);
    static std::string FilePath();
};

}  // namespace shell
