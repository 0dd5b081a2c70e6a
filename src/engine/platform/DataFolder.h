#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps its settings and files.
class DataFolder {
public:
    // --data-dir wins; else $XDG_DATA_HOME/couchfest; else $HOME/.local/share/couchfest. Empty or
    // relative XDG_DATA_HOME and HOME are ignored, as the XDG rules ask. Logs and returns nullopt
    // when nothing gives a folder (or the override is empty).
    static std::optional<std::filesystem::path> Resolve(
        const std::optional<std::filesystem::path>& overrideDir,
        const std::function<const char*(const char*)>& getEnv);

    // Creates the folder and its parents and proves it writable with a probe file. On failure fills
    // error (if given) with one line such as "data folder /x is not writable: Permission denied" and
    // returns false; the caller reports it and refuses to start.
    static bool Prepare(const std::filesystem::path& root, std::string* error);
};

// Far above any file the game reads itself; callers that know their file give a tighter limit.
inline constexpr size_t kReadLimitBytes = size_t{64} << 20;

// The file's bytes; nullopt when it is missing (silently) or cannot be read (logged). Only regular
// files are read (a FIFO would block the start, a device could be endless), and none larger than
// maxBytes; both refusals are logged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t maxBytes = kReadLimitBytes);

// Writes a temporary file next to the target, syncs it and renames it over the target, so a crash
// leaves either the old or the new file. On failure logs, removes the temporary and returns false;
// the old file is untouched. The folder must exist.
bool WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view contents);

// Removes the temporary files that an interrupted WriteWholeFileAtomic of this file left beside it
// (their writer is no longer running); returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// Creates the folder and its parents; true when it exists afterwards. Logs failures.
bool CreateFolders(const std::filesystem::path& folder);

}  // namespace engine
