/*
 * Follows the backup through its ordinary life: first-start defaults, saving, restoring after a
 * reinstall, counting play time, and repairing what a damaged file still offers. The tests use the
 * fixture's load and restore steps and compare the settings store with the JSON file on either
 * side of them. A small subclass at the end hands a device locale to the fixture to check the
 * default names.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "shell/backup/GameData.h"
#include "shell/backup/GameDataFixture.h"

namespace shell {
namespace {

TEST_F(GameDataTest, FirstStartWritesTheSeatDefaultsAndNamesAfterThreeAndAHalfSeconds) {
    Load();
    // Stops a tenth of a second short of the restore; UntilRestored() then steps the full delay
    // again and is well past it.
    harness_->StepSeconds(3.4f);
    EXPECT_FALSE(Store().HasKey("ColorRed")) << "nothing before the restore time";
    UntilRestored();
    const char* seats[] = {"Red", "Blue", "Green", "Yellow"};
    for (int seat = 0; seat < 4; ++seat) {
        const std::string word = seats[seat];
        // Colours differ by seat, from 1 for Red to 4 for Yellow, while all four start with car 1
        // and tank 1.
        EXPECT_EQ(Store().GetInt("Color" + word), seat + 1);
        EXPECT_EQ(Store().GetInt("Car" + word), 1);
        EXPECT_EQ(Store().GetInt("Tank" + word), 1);
        EXPECT_EQ(Store().GetString("NameColor" + word), "Player " + std::to_string(seat + 1));
    }
    // The first-start defaults are backed up at once.
    const auto json = nlohmann::json::parse(ReadFile());
    // Without a file the count starts from zero, so the first save carries number 1.
    EXPECT_EQ(json["JsonSaveNum"], 1);
    EXPECT_EQ(json["JsonNamesAmountList"][0], "Player 1");
}

TEST_F(GameDataTest, AStoreThatHasSeatsGetsNothingAndThePlayTimeGoesOn) {
    // A stored ColorRed is enough to mark the store as used. No default names are added either,
    // even though none are stored.
    Store().SetInt("ColorRed", 7);
    Store().SetInt("TimeInGame", 100);
    Load();
    UntilRestored();
    EXPECT_EQ(Store().GetInt("ColorRed"), 7);
    EXPECT_FALSE(Store().HasKey("NameColorRed"));
    harness_->StepSeconds(2.0f);
    GameData::Instance->SaveData();
    // The stored 100 and the 2 s stepped after the restore. The roughly 3.5 s before the restore
    // are not counted, or this would read 105.
    EXPECT_EQ(Store().GetInt("TimeInGame"), 102);
}

TEST_F(GameDataTest, ASaveWritesTheSixMembersInOrderAndTheNextStartRestoresThem) {
    Load();
    UntilRestored();
    Store().SetInt("Coins", 1234);
    Store().SetString("NameColorBlue", "Ana");
    Store().SetFloat("CurPoints", 17.5f);
    GameData::Instance->SaveData();
    GameData::Instance->SaveData();

    const std::string text = ReadFile();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
    // ordered_json keeps the members as they stand in the file. The plain json type sorts them by
    // name and would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& item : json.items()) {
        members.push_back(item.key());
    }
    EXPECT_EQ(members, (std::vector<std::string>{"JsonKeysList", "JsonAmountList", "JsonNamesKeysList",
                                                 "JsonNamesAmountList", "JsonMyPoints", "JsonSaveNum"}));
    // The three changes above add no save of their own, because no frame ends between them and the
    // explicit saves.
    EXPECT_EQ(json["JsonSaveNum"], 3) << "the first-start save, then two";
    EXPECT_EQ(json["JsonKeysList"].size(), json["JsonAmountList"].size());

    // A reinstall: the store is empty, the file is there.
    Store().DeleteAll();
    // The emptying belongs to the run before. In the new run nothing has been written early, so
    // the whole file applies.
    Start("en_US");
    Load();
    UntilRestored();
    EXPECT_EQ(Store().GetInt("Coins"), 1234);
    EXPECT_EQ(Store().GetString("NameColorBlue"), "Ana");
    EXPECT_EQ(Store().GetFloat("CurPoints"), 17.5f);
    // This colour was never set by the test: it is the first start's default, come back through
    // the file.
    EXPECT_EQ(Store().GetInt("ColorRed"), 1);
    GameData::Instance->SaveData();
    EXPECT_EQ(nlohmann::json::parse(ReadFile())["JsonSaveNum"], 4) << "the count goes on from the file";
}

TEST_F(GameDataTest, PlayTimeCountsWholeSecondsOfUnpausedGameTime) {
    Load();
    UntilRestored();
    const float start = GameData::Instance->elapsedTime;
    // Part of the time has been counted already, so only the rest is stepped, which brings the
    // total to 90.9 s.
    harness_->StepSeconds(90.9f - start);
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 these frames add nothing. Counted by real time, the result would be
    // about 100.
    harness_->Step(600);  // ten seconds of paused frames
    engine::Time::SetTimeScale(1.0f);
    GameData::Instance->SaveData();
    // 90.9 is cut down to whole seconds, not rounded up to 91.
    EXPECT_EQ(Store().GetInt("TimeInGame"), 90);
}

TEST_F(GameDataTest, AFileWhoseFirstNameIsEmptyGetsTheDefaultNamesOnly) {
    // A well-formed file whose names list starts with an empty text. That alone makes the restore
    // drop the list, including the usable "Bo", while the integer values still apply.
    WriteFile(R"({"JsonKeysList":["Coins"],"JsonAmountList":[5],)"
              R"("JsonNamesKeysList":["NameColorRed","NameColorBlue"],"JsonNamesAmountList":["","Bo"],)"
              R"("JsonMyPoints":1.0,"JsonSaveNum":4})");
    Load();
    UntilRestored();
    EXPECT_EQ(Store().GetInt("Coins"), 5);
    EXPECT_EQ(Store().GetString("NameColorRed"), "Player 1");
    EXPECT_EQ(Store().GetString("NameColorBlue"), "Player 2") << "no string value of the file applies";
    // The file names no colours and the store has none, so the seats get their defaults; Green is
    // the third seat.
    EXPECT_EQ(Store().GetInt("ColorGreen"), 3) << "seat defaults after a file without colours";
}

// Damaged, truncated or edited files never stop the start: the problem is logged once, what can
// be applied is applied, the rest falls back to the first start.
TEST_F(GameDataTest, DamagedFilesAreRepairedAsFarAsTheyCanBe) {
    struct Case {
        const char* what;
        std::string text;
        int coins;         // expected "Coins" afterwards
        std::string name;  // expected "NameColorRed"
        bool logged;
    };
    // An intact names list for the rows whose damage lies elsewhere. "Kim" in their results shows
    // that a broken integer list does not cost the names.
    const std::string names = R"("JsonNamesKeysList":["NameColorRed"],"JsonNamesAmountList":["Kim"],)";
    // Values are judged one by one. With unequal lengths, "Coins" still pairs with 9 and
    // "EarnedCoins" has no partner. "lots" is skipped and 11 stays with "Coins". 99999999999 does
    // not fit an int, so Coins stays 0. The byte 0xFF is not valid UTF-8 and comes back as U+FFFD,
    // the bytes EF BF BD. An undeclared key is passed over and the 8 behind it still applies.
    const Case cases[] = {
        {"not JSON", "this is not json", 0, "Player 1", true},
        {"truncated", R"({"JsonKeysList":["Coins"],"JsonAmountList":[7)", 0, "Player 1", true},
        {"a list, not an object", "[1,2,3]", 0, "Player 1", true},
        {"wrong types",
         R"({"JsonKeysList":"Coins","JsonAmountList":{"a":1},)" + names +
             R"("JsonMyPoints":"x","JsonSaveNum":"y"})",
         0, "Kim", true},
        {"unequal lengths",
         R"({"JsonKeysList":["Coins","EarnedCoins"],"JsonAmountList":[9],)" + names +
             R"("JsonMyPoints":0,"JsonSaveNum":1})",
         9, "Kim", true},
        {"a value of the wrong type",
         R"({"JsonKeysList":["EarnedCoins","Coins"],"JsonAmountList":["lots",11],)" + names +
             R"("JsonMyPoints":0,"JsonSaveNum":1})",
         11, "Kim", true},
        {"empty names list",
         R"({"JsonKeysList":["Coins"],"JsonAmountList":[3],"JsonNamesKeysList":[],)"
         R"("JsonNamesAmountList":[],"JsonMyPoints":0,"JsonSaveNum":1})",
         3, "Player 1", true},
        {"huge numbers",
         R"({"JsonKeysList":["Coins","EarnedCoins"],"JsonAmountList":[99999999999,4],)" + names +
             R"("JsonMyPoints":1e300,"JsonSaveNum":1e20})",
         0, "Kim", true},
        {"not UTF-8",
         "{\"JsonKeysList\":[\"Coins\"],\"JsonAmountList\":[6],\"JsonNamesKeysList\":"
         "[\"NameColorRed\"],\"JsonNamesAmountList\":[\"K\xffm\"],\"JsonMyPoints\":0,\"JsonSaveNum\":1}",
         6, "K\xEF\xBF\xBDm", true},
        {"undeclared keys",
         R"({"JsonKeysList":["PolicyPlayer2","Coins"],"JsonAmountList":[1,8],)" + names +
             R"("JsonMyPoints":0,"JsonSaveNum":1})",
         8, "Kim", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("en_US");
        // The database is shared by the rows, so it is emptied; otherwise a row expecting 0 coins
        // could meet the amount of an earlier one.
        Store().DeleteAll();
        WriteFile(c.text);
        engine::LogCapture log;
        Load();
        UntilRestored();
        EXPECT_EQ(Store().GetInt("Coins"), c.coins);
        EXPECT_EQ(Store().GetString("NameColorRed"), c.name);
        EXPECT_EQ(Store().GetInt("ColorRed"), 1) << "seat defaults are in place";
        // One message per file, however many problems it has: the "wrong types" row is wrong in
        // four members and still logs once.
        EXPECT_EQ(log.Count("backup file"), c.logged ? 1 : 0);
        if (c.logged) {
            // Compared with the original text, so the copy must be made from the raw bytes and not
            // from the repaired values.
            EXPECT_EQ(engine::ReadWholeFile(folder_.Path() / "Saves" / "save.damaged.txt"), c.text)
                << "the damaged bytes are kept";
        }
        // Even after a damaged file the restore finishes and play time starts to count.
        EXPECT_TRUE(GameData::Instance->timerGoing);
    }
}

class GameDataNames : public GameDataTest,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // The locale has to go in through the base constructor, because that is where the first
    // Start() builds the engine. GetParam() can already be used at that point.
    GameDataNames() : GameDataTest(GetParam().first) {}
};

TEST_P(GameDataNames, DefaultNamesFollowTheDeviceLanguage) {
    Load();
    UntilRestored();
    // The red seat stands for all four; its number is 1.
    EXPECT_EQ(Store().GetString("NameColorRed"), GetParam().second);
}

// Most rows have a word of their own, and it_IT shows the fallback to the English one. The
// Japanese name has no space before the number, so the space belongs to each language's text and
// cannot be added for all.
INSTANTIATE_TEST_SUITE_P(Languages, GameDataNames,
                         ::testing::Values(std::pair{"ja_JP", "プレイヤー1"}, std::pair{"uk_UA", "игрок 1"},
                                           std::pair{"id_ID", "pemain 1"}, std::pair{"de_DE", "Spieler 1"},
                                           std::pair{"zh_TW", "玩家 1"}, std::pair{"it_IT", "Player 1"},
                                           std::pair{"ko_KR", "플레이어 1"}, std::pair{"tr_TR", "oyuncu 1"}));

}  // namespace
}  // namespace shell
