#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The backup file's place: the data folder + "/Saves/" + "/save.txt". Writes are atomic, so a
// crash during a save leaves the previous file.
class SaveSystem {
public:
    static std::string SAVE_FOLDER;

    static void Init();
    static bool Save(std::string_view text);
    static std::optional<std::string> Load();
    static std::string FilePath();
};

}  // namespace shell
