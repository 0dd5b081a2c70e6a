/*
 * Finds the folder of shipped files on first use and reads files below it.
 */
#include "engine/platform/AssetFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::filesystem::path Locate() {
    // An empty value counts as unset; any other is taken without checking the folder.
    if (const char* configured = std::getenv("COUCHFEST_ASSETS");
        configured != nullptr && *configured != '\0') {
        return configured;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For /a/b/bin/game this tries /a/b/bin/data, /a/b/data and /a/data. Asking for the
        // strings table keeps an unrelated folder named data from being picked.
        for (const std::filesystem::path& candidate :
             {program.parent_path() / "data", program.parent_path().parent_path() / "data",
              program.parent_path().parent_path().parent_path() / "data"}) {
            if (std::filesystem::is_regular_file(candidate / "text" / "strings.tsv", error)) {
                return candidate;
            }
        }
    }
    return COUCHFEST_SOURCE_DATA_DIR;
}

}  // namespace

const std::filesystem::path& AssetFolder::Root() {
    // Located once, so changing the variable later has no effect.
    static const std::filesystem::path root = Locate();
    return root;
}

std::optional<std::string> AssetFolder::Read(std::string_view relative) {
    const std::filesystem::path file = Path(relative);
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        Log::Error("game file " + file.string() + " is missing");
    }
    return text;
}

}  // namespace engine
