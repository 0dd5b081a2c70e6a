#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

// The record of the backup file. Its six members appear in the file under these names, in this
// order, as one compact JSON object.
struct SaveObject {
    std::vector<std::string> JsonKeysList;
    std::vector<int> JsonAmountList;
    std::vector<std::string> JsonNamesKeysList;
    std::vector<std::string> JsonNamesAmountList;
    float JsonMyPoints = 0.0f;
    int JsonSaveNum = 0;

    std::string ToJson() const;
};

// What can be taken from a backup file that may be damaged, truncated or edited by hand: only the
// pairs that make sense, each problem noted once.
struct SaveFileContents {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
    // The names list starts with an empty name: by the game's rule the seats get the default names
    // and none of the file's names apply. A names list that is missing, not a list or empty is
    // damage instead: the store keeps its names.
    bool namesReset = false;
    std::optional<float> points;
    int saveNum = 0;
    std::vector<std::string> problems;

    // nullopt when the text is not a JSON object at all.
    static std::optional<SaveFileContents> Read(std::string_view text);
};

}  // namespace shell
