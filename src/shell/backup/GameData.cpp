#include "shell/backup/GameData.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "shell/backup/SaveObject.h"
#include "shell/backup/SaveSystem.h"

namespace shell {

engine::Ref<GameData> GameData::Instance;

namespace {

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

void GameData::Start() {
    KeysList = Keys;
    NameKeysList = KeysName;
    StartCoroutine(LoadData());
}

engine::Routine GameData::LoadData() {
    co_await engine::WaitForSeconds(kRestoreDelay);
    if (std::optional<std::string> text = SaveSystem::Load()) {
        LoadLocal(*text);
    } else {
        LoadDefault();
    }
}

void GameData::LoadLocal(std::string_view text) {
    std::optional<SaveFileContents> contents = SaveFileContents::Read(text);
    if (!contents) {
        engine::Log::Error(
            "backup file " + SaveSystem::FilePath() +
            " is not readable JSON; starting from defaults (a copy is kept as save.damaged.txt)");
        SaveSystem::KeepDamaged(text);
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
    }
    for (const auto& [key, value] : contents->ints) {
        engine::Settings::SetInt(key, value);
    }
    if (contents->namesMissing) {
        SetPlayerName();
    } else {
        for (const auto& [key, value] : contents->strings) {
            engine::Settings::SetString(key, value);
        }
        // A seat whose name the file could not give gets its first-start name.
        for (int seat = 0; seat < 4; ++seat) {
            const std::string key = std::string("NameColor") + kSeatWords[seat];
            if (!engine::Settings::HasKey(key)) {
                engine::Settings::SetString(key, DefaultName(seat));
            }
        }
    }
    if (contents->points) {
        engine::Settings::SetFloat("CurPoints", *contents->points);
    }
    if (engine::Settings::GetInt("ColorRed") == 0) {
        WriteSeatDefaults();
    }
    SaveNum = contents->saveNum;
    BeginTimer();
}

void GameData::LoadDefault() {
    BeginTimer();
    if (!engine::Settings::HasKey("ColorRed")) {
        WriteSeatDefaults();
        SetPlayerName();
        // The first backup comes at once, so a fresh install has one from its first run on.
        SaveData();
    }
}

void GameData::WriteSeatDefaults() {
    for (int seat = 0; seat < 4; ++seat) {
        const std::string word = kSeatWords[seat];
        engine::Settings::SetInt("Color" + word, seat + 1);
        engine::Settings::SetInt("Car" + word, 1);
        engine::Settings::SetInt("Tank" + word, 1);
    }
}

void GameData::WriteFirstStartDefaults() {
    WriteSeatDefaults();
    for (int seat = 0; seat < 4; ++seat) {
        engine::Settings::SetString(std::string("NameColor") + kSeatWords[seat], DefaultName(seat));
    }
}

std::string GameData::DefaultName(int seat) {
    return NameStem(engine::Device::Language()) + std::to_string(seat + 1);
}

void GameData::SetPlayerName() {
    for (int seat = 0; seat < 4; ++seat) {
        engine::Settings::SetString(std::string("NameColor") + kSeatWords[seat], DefaultName(seat));
    }
}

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

void GameData::SaveData() {
    AmountList.clear();
    NameAmountList.clear();
    engine::Settings::SetInt("TimeInGame", static_cast<int>(std::trunc(elapsedTime)));
    for (const std::string& key : KeysList) {
        AmountList.push_back(engine::Settings::GetInt(key));
    }
    for (const std::string& key : NameKeysList) {
        NameAmountList.push_back(engine::Settings::GetString(key));
    }
    MyPoints = engine::Settings::GetFloat(PointsKey);
    ++SaveNum;
    SaveObject record{KeysList, AmountList, NameKeysList, NameAmountList, MyPoints, SaveNum};
    if (!SaveSystem::Save(record.ToJson())) {
        engine::Log::Warning("the backup file could not be written; progress stays in the settings store");
    }
}

}  // namespace shell
