/*
 * Keeps a backup file of chosen settings and brings them back at start. Start launches two
 * routines: one restores once after a delay, the other looks for changed settings at the end of
 * each frame. Until restored_ is set, changes are patched into the existing file; afterwards
 * SaveData writes the whole record. Values changed before the restore win over the file's. A
 * snapshot of the last written values keeps unchanged data from being written again.
 */
#include "shell/backup/GameData.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "shell/backup/SaveObject.h"
#include "shell/backup/SaveSystem.h"

namespace shell {

// Set in Awake; the functions that can run without an instance test it first.
engine::Ref<GameData> GameData::Instance;

namespace {

// Indexed by seat, 0 to 3, and appended to a stem to form settings keys: seat 1 gives ColorBlue,
// CarBlue, TankBlue and NameColorBlue.
constexpr const char* kSeatWords[] = {"Red", "Blue", "Green", "Yellow"};

// The stem of the default name per device language; Japanese takes no space before the digit.
std::string NameStem(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Russian:
        case L::Ukrainian:
        case L::Belarusian:
            return "игрок ";
        case L::Spanish:
            return "jugador ";
        case L::Portuguese:
            return "jogador ";
        case L::Turkish:
            return "oyuncu ";
        case L::Japanese:
            return "プレイヤー";
        case L::Korean:
            return "플레이어 ";
        case L::German:
            return "Spieler ";
        case L::French:
            return "joueur ";
        case L::ChineseSimplified:
        case L::ChineseTraditional:
            return "玩家 ";
        case L::Indonesian:
            return "pemain ";
        default:
            return "Player ";
    }
}

}  // namespace

void GameData::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    SaveSystem::Init();
}

// backedUp_ joins the integer keys, the name keys and the points key, so AfterFrame can test a
// changed key with one lookup.
void GameData::Start() {
    KeysList = Keys;
    NameKeysList = KeysName;
    backedUp_.clear();
    backedUp_.insert(KeysList.begin(), KeysList.end());
    backedUp_.insert(NameKeysList.begin(), NameKeysList.end());
    backedUp_.insert(PointsKey);
    StartCoroutine(LoadData());
    StartCoroutine(WatchBackedUpKeys());
}

engine::Routine GameData::LoadData() {
    co_await engine::WaitForSeconds(kRestoreDelay);
    if (std::optional<std::string> text = SaveSystem::Load()) {
        LoadLocal(*text);
    } else {
        LoadDefault();
    }
}

// Waiting for the end of the frame gathers a frame's changes into one write.
engine::Routine GameData::WatchBackedUpKeys() {
    while (true) {
        co_await engine::EndOfFrame();
        AfterFrame();
    }
}

void GameData::AfterFrame() {
    const engine::SettingsStore& store = engine::Settings::Store();
    std::vector<std::string> changed;
    for (const std::string& key : store.UncommittedKeys()) {
        if (backedUp_.count(key) > 0 && (restored_ || placeholders_.count(key) == 0)) {
            changed.push_back(key);
        }
    }
    if (!restored_) {
        // A wipe before the restore is a fresh store: the restore fills it from the file.
        if (!changed.empty()) {
            // Remembered so that LoadLocal or LoadDefault asks for a full save afterwards, even if
            // the patch below is not made.
            changedBeforeRestore_.insert(changed.begin(), changed.end());
            WriteChangesIntoFile(changed);
        }
        return;
    }
    // writeAfterRestore_ forces a save even when no value differs, as a damaged file needs.
    // Otherwise a change or a pending wipe must also differ from the last write, so setting a key
    // to the value it already had costs no file write.
    if (writeAfterRestore_ || ((!changed.empty() || store.WipePending()) && DiffersFromLastWrite())) {
        writeAfterRestore_ = false;
        SaveData();
    }
}

// Asked before each write, so the in-memory warning is logged just once per run.
bool GameData::CanWriteFile() {
    if (SaveSystem::SAVE_FOLDER.empty()) {
        return false;
    }
    // The store could not be opened: what it holds now is not the player's progress.
    if (engine::Settings::Store().IsInMemory()) {
        if (!inMemoryLogged_) {
            engine::Log::Warning("settings are kept in memory only; the backup file " +
                                 SaveSystem::FilePath() + " is left as it is this run");
            inMemoryLogged_ = true;
        }
        return false;
    }
    return true;
}

// Writes single values into the file before the restore has run. A full save at this point would
// replace the player's backup with a store that has not been filled from it yet.
void GameData::WriteChangesIntoFile(const std::vector<std::string>& changed) {
    std::optional<std::string> text = SaveSystem::Load();
    if (!text || !CanWriteFile()) {
        return;  // nothing to restore from, so nothing can be taken back
    }
    // Only a file in good order is patched; a damaged one is repaired after the restore, which
    // keeps this run's values.
    std::optional<SaveFileContents> contents = SaveFileContents::Read(*text);
    std::optional<nlohmann::ordered_json> json = engine::ParseOrderedJson(*text, nullptr);
    if (!contents || !contents->problems.empty() || !json) {
        return;
    }
    // Names and values are parallel arrays: entry i of one belongs to entry i of the other, so a
    // new key is appended to both. With keys Coins, CarRed and values 500, 1, putting Coins = 800
    // gives 800, 1.
    auto put = [&json](const char* keysName, const char* valuesName, const std::string& key,
                       nlohmann::ordered_json value) {
        nlohmann::ordered_json& keys = (*json)[keysName];
        nlohmann::ordered_json& values = (*json)[valuesName];
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                values[i] = std::move(value);
                return;
            }
        }
        keys.push_back(key);
        values.push_back(std::move(value));
    };
    const std::set<std::string, std::less<>> names(NameKeysList.begin(), NameKeysList.end());
    for (const std::string& key : changed) {
        if (key == PointsKey) {
            (*json)["JsonMyPoints"] = engine::Settings::GetFloat(PointsKey);
        } else if (names.count(key) > 0) {
            put("JsonNamesKeysList", "JsonNamesAmountList", key, engine::Settings::GetString(key));
        } else {
            put("JsonKeysList", "JsonAmountList", key, engine::Settings::GetInt(key));
        }
    }
    // The replace handler swaps invalid UTF-8 in a name for a replacement character; the default
    // handler would throw. The comparison below skips the write if the text comes out the same.
    const std::string patched = json->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (patched != *text && !SaveSystem::Save(patched)) {
        engine::Log::Warning("the backup file could not be written; progress stays in the settings store");
    }
}

// Fills the settings from the file's text. The result depends on its condition: unreadable text
// falls back to LoadDefault, a partly damaged file gives what could be read, and both keep a copy
// and ask for a new file.
void GameData::LoadLocal(std::string_view text) {
    restored_ = true;
    placeholders_.clear();
    std::optional<SaveFileContents> contents = SaveFileContents::Read(text);
    if (!contents) {
        engine::Log::Error(
            "backup file " + SaveSystem::FilePath() +
            " is not readable JSON; starting from defaults (a copy is kept as save.damaged.txt)");
        // The copy is made first, because LoadDefault can save over the damaged file at once.
        SaveSystem::KeepDamaged(text);
        // A whole file replaces the damaged one, unless the first-start save below already did.
        writeAfterRestore_ = true;
        LoadDefault();
        return;
    }
    if (!contents->problems.empty()) {
        SaveSystem::KeepDamaged(text);
        std::string summary;
        for (const std::string& problem : contents->problems) {
            summary += (summary.empty() ? "" : "; ") + problem;
        }
        engine::Log::Warning("backup file " + SaveSystem::FilePath() + " is damaged: " + summary +
                             "; what could be read was restored");
        writeAfterRestore_ = true;
    }
    // A value this run wrote before the restore is newer than the file's.
    for (const auto& [key, value] : contents->ints) {
        if (!ChangedThisRun(key)) {
            engine::Settings::SetInt(key, value);
        }
    }
    // After a names reset, all of the file's strings are passed over and the four seats get
    // default names, except those changed in this run.
    if (contents->namesReset) {
        for (int seat = 0; seat < 4; ++seat) {
            const std::string key = std::string("NameColor") + kSeatWords[seat];
            if (!ChangedThisRun(key)) {
                engine::Settings::SetString(key, DefaultName(seat));
            }
        }
    } else {
        for (const auto& [key, value] : contents->strings) {
            if (!ChangedThisRun(key)) {
                engine::Settings::SetString(key, value);
            }
        }
        // A seat whose name neither the file nor the store holds gets its first-start name.
        for (int seat = 0; seat < 4; ++seat) {
            const std::string key = std::string("NameColor") + kSeatWords[seat];
            if (!engine::Settings::HasKey(key)) {
                engine::Settings::SetString(key, DefaultName(seat));
            }
        }
    }
    if (contents->points && !ChangedThisRun(PointsKey)) {
        engine::Settings::SetFloat("CurPoints", *contents->points);
    }
    // Seat colours are written from 1 up, so 0 means that none was stored.
    if (engine::Settings::GetInt("ColorRed") == 0) {
        WriteSeatDefaults();
    }
    // Counting goes on from the file's number rather than starting again.
    SaveNum = contents->saveNum;
    writeAfterRestore_ = writeAfterRestore_ || !changedBeforeRestore_.empty();
    // Takes the restored values as already written, so the restore's own settings changes do not
    // set off a save.
    RememberWrittenValues();
    BeginTimer();
}

// Used when there is no file or it cannot be read. A missing ColorRed marks a first start.
// BeginTimer has to come before SaveData, which writes elapsedTime over TimeInGame and would
// otherwise lose the stored total.
void GameData::LoadDefault() {
    restored_ = true;
    placeholders_.clear();
    BeginTimer();
    if (!engine::Settings::HasKey("ColorRed")) {
        WriteSeatDefaults();
        SetPlayerName();
        // The first backup comes at once, so a fresh install has one from its first run on.
        SaveData();
        return;
    }
    // No usable file: the store is the only copy, and a value this run wrote is backed up now.
    RememberWrittenValues();
    writeAfterRestore_ = writeAfterRestore_ || !changedBeforeRestore_.empty();
}

// Gives each seat its own colour, Red 1, Blue 2, Green 3 and Yellow 4, and car and tank 1.
void GameData::WriteSeatDefaults() {
    for (int seat = 0; seat < 4; ++seat) {
        const std::string word = kSeatWords[seat];
        engine::Settings::SetInt("Color" + word, seat + 1);
        engine::Settings::SetInt("Car" + word, 1);
        engine::Settings::SetInt("Tank" + word, 1);
    }
}

// Writes the settings even without an instance; marking the placeholders needs one that has not
// restored yet. Four stems for four seats make 16 marked keys, released when the restore clears
// the set.
void GameData::WriteFirstStartDefaults() {
    WriteSeatDefaults();
    for (int seat = 0; seat < 4; ++seat) {
        engine::Settings::SetString(std::string("NameColor") + kSeatWords[seat], DefaultName(seat));
    }
    // These stand in until the restore; a backup made before it must not keep them.
    if (Instance.IsValid() && !Instance->restored_) {
        for (const char* word : kSeatWords) {
            for (const char* stem : {"Color", "Car", "Tank", "NameColor"}) {
                Instance->placeholders_.insert(std::string(stem) + word);
            }
        }
    }
}

// Seats count from 0 and names from 1: seat 0 is "Spieler 1" in German and "プレイヤー1" in Japanese.
std::string GameData::DefaultName(int seat) {
    return NameStem(engine::Device::Language()) + std::to_string(seat + 1);
}

void GameData::SetPlayerName() {
    for (int seat = 0; seat < 4; ++seat) {
        engine::Settings::SetString(std::string("NameColor") + kSeatWords[seat], DefaultName(seat));
    }
}

// Goes on from the stored whole seconds, so it must follow the restore of TimeInGame. Each call
// starts another UpdateTimer routine, and two of them would count time twice; LoadLocal returns
// straight after LoadDefault, so one call is made per restore.
void GameData::BeginTimer() {
    timerGoing = true;
    elapsedTime = static_cast<float>(engine::Settings::GetInt("TimeInGame"));
    StartCoroutine(UpdateTimer());
}

engine::Routine GameData::UpdateTimer() {
    while (timerGoing) {
        elapsedTime += engine::Time::DeltaTime();
        timePlaying = std::chrono::duration<double>(elapsedTime);
        co_await engine::NextFrame();
    }
}

void GameData::SaveIfPresent() {
    if (Instance.IsValid()) {
        Instance->SaveData();
    }
}

// Differing list sizes count as a change, which also keeps the index comparisons below in range.
// Playing time alone does not trigger a save, since elapsedTime reaches the settings only in
// SaveData.
bool GameData::DiffersFromLastWrite() const {
    if (!haveWritten_ || writtenInts_.size() != KeysList.size() ||
        writtenNames_.size() != NameKeysList.size()) {
        return true;
    }
    for (size_t i = 0; i < KeysList.size(); ++i) {
        if (engine::Settings::GetInt(KeysList[i]) != writtenInts_[i]) {
            return true;
        }
    }
    for (size_t i = 0; i < NameKeysList.size(); ++i) {
        if (engine::Settings::GetString(NameKeysList[i]) != writtenNames_[i]) {
            return true;
        }
    }
    return engine::Settings::GetFloat(PointsKey) != writtenPoints_;
}

// Records the current settings as the last written ones without touching the file.
void GameData::RememberWrittenValues() {
    writtenInts_.clear();
    writtenNames_.clear();
    for (const std::string& key : KeysList) {
        writtenInts_.push_back(engine::Settings::GetInt(key));
    }
    for (const std::string& key : NameKeysList) {
        writtenNames_.push_back(engine::Settings::GetString(key));
    }
    writtenPoints_ = engine::Settings::GetFloat(PointsKey);
    haveWritten_ = true;
}

void GameData::SaveData() {
    AmountList.clear();
    NameAmountList.clear();
    // Stored before the lists are read, so that a backed-up TimeInGame is current; 125.9 seconds
    // are kept as 125.
    engine::Settings::SetInt("TimeInGame", static_cast<int>(std::trunc(elapsedTime)));
    for (const std::string& key : KeysList) {
        AmountList.push_back(engine::Settings::GetInt(key));
    }
    for (const std::string& key : NameKeysList) {
        NameAmountList.push_back(engine::Settings::GetString(key));
    }
    MyPoints = engine::Settings::GetFloat(PointsKey);
    // Saturates: a count that wrapped would read as damaged at the next start.
    if (SaveNum < INT_MAX) {
        ++SaveNum;
    }
    // Recorded before the write is tried, so a skipped or failed write is not repeated at the end
    // of each frame.
    writtenInts_ = AmountList;
    writtenNames_ = NameAmountList;
    writtenPoints_ = MyPoints;
    haveWritten_ = true;
    writeAfterRestore_ = false;
    if (!CanWriteFile()) {
        return;
    }
    SaveObject record{KeysList, AmountList, NameKeysList, NameAmountList, MyPoints, SaveNum};
    if (!SaveSystem::Save(record.ToJson())) {
        engine::Log::Warning("the backup file could not be written; progress stays in the settings store");
    }
}

}  // namespace shell
