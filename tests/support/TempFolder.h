/*
 * Creates a uniquely named directory and ties its life to an object, so that tests running side by
 * side do not share files. The constructor throws if the directory can't be made, so Path names a
 * created folder.
 */
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(std::string_view name = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("couchfest-" + std::string(name) + "-XXXXXX"))
                .string();
        // mkdtemp writes the chosen letters over the X's in place, so path_ is taken from pattern
        // only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error("mkdtemp",
                                                    std::error_code(errno, std::generic_category()));
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void WriteFile(std::string_view name, std::string_view contents) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
