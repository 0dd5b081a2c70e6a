#include "shell/backup/SaveSystem.h"

#include "engine/core/Services.h"
#include "engine/platform/DataFolder.h"

namespace shell {

std::string SaveSystem::SAVE_FOLDER;

void SaveSystem::Init() {
    const std::filesystem::path& data = engine::Device::DataFolder();
    SAVE_FOLDER = data.empty() ? std::string() : data.string() + "/Saves/";
    if (!SAVE_FOLDER.empty() && engine::CreateFolders(SAVE_FOLDER)) {
        // Left by a run that was stopped in the middle of a save; the file itself is whole.
        engine::RemoveStaleTemporaries(FilePath());
    }
}

std::string SaveSystem::FilePath() {
    return SAVE_FOLDER + "/save.txt";
}

bool SaveSystem::Save(std::string_view text) {
    // A run without a data folder (most tests) keeps everything in its store in memory.
    if (SAVE_FOLDER.empty()) {
        return true;
    }
    return engine::WriteWholeFileAtomic(FilePath(), text);
}

void SaveSystem::KeepDamaged(std::string_view text) {
    if (!SAVE_FOLDER.empty()) {
        engine::WriteWholeFileAtomic(SAVE_FOLDER + "/save.damaged.txt", text);
    }
}

std::optional<std::string> SaveSystem::Load() {
    if (SAVE_FOLDER.empty()) {
        return std::nullopt;
    }
    return engine::ReadWholeFile(FilePath(), kFileLimitBytes);
}

}  // namespace shell
