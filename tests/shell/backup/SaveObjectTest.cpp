#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "shell/backup/SaveObject.h"

namespace shell {
namespace {

// The backup file as the JSON library writes it: files already on players' machines look like this,
// and the game's own writer must give the same bytes.
std::string LibraryText(const SaveObject& record) {
    nlohmann::ordered_json json;
    json["JsonKeysList"] = record.JsonKeysList;
    json["JsonAmountList"] = record.JsonAmountList;
    json["JsonNamesKeysList"] = record.JsonNamesKeysList;
    json["JsonNamesAmountList"] = record.JsonNamesAmountList;
    json["JsonMyPoints"] = record.JsonMyPoints;
    json["JsonSaveNum"] = record.JsonSaveNum;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(SaveObject, WritesTheSameTextAsTheJsonLibrary) {
    const SaveObject records[] = {
        {},
        {{"Coins", "ColorRed"}, {120, -3}, {"NameColorRed"}, {"Player 1"}, 12.5f, 7},
        {{"A"}, {std::numeric_limits<int>::min()}, {}, {}, 0.1f, std::numeric_limits<int>::max()},
        // Names as players type them: quotes, backslashes, line breaks, tabs, other scripts, emoji.
        {{},
         {},
         {"NameColorRed", "NameColorBlue", "NameColorGreen", "NameColorYellow"},
         {"say \"hi\"", "back\\slash", "two\nlines\tand\x01",
          "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA \xF0\x9F\x8E\xAE"},
         -0.0f,
         0},
        // Broken UTF-8 comes out as the replacement character, as the library writes it.
        {{}, {}, {"NameColorRed"}, {"bad \xC3 byte \xFF"}, 1e20f, 1},
        {{"K"}, {0}, {"N"}, {""}, std::numeric_limits<float>::infinity(), 2},
        {{"K"}, {1}, {"N"}, {"x"}, std::numeric_limits<float>::quiet_NaN(), 3},
        {{"Del\x7F"}, {5}, {}, {}, 123456.789f, 4},
    };
    for (const SaveObject& record : records) {
        EXPECT_EQ(record.ToJson(), LibraryText(record));
    }
}

}  // namespace
}  // namespace shell
