/*
 * Chooses and checks the folder for saved data, and reads and replaces whole files in it. Resolve
 * picks the path and Prepare proves that it can be written. WriteWholeFileAtomic fills a temporary
 * file beside the target and renames it over the target, so a reader meets the old contents or the
 * new, not a mixture. A process that dies midway leaves its temporary behind;
 * RemoveStaleTemporaries recognises it by the name TemporaryNameFor builds, so the two must agree
 * on the prefix and the process id.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// One write may take only part of the bytes: if 4 of 10 go out, the loop continues with the other
// 6. A signal that interrupts the call is no failure. On false, errno still tells the cause, and
// callers read it.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A bare file name has an empty parent path, which could not be opened as a folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// For save.dat in process 123 the first name is .save.dat.tmp-123-0. It lies in the target's
// folder because rename cannot cross file systems, and the counter keeps writes within one process
// apart.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: GCC 12 warns falsely on "literal" + std::string chains here.
    std::string name(".");
    name += file.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return FolderOf(file) / name;
}

// The decimal number at the start of text ("123-4" gives 123).
std::optional<long> LeadingNumber(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // No digits, or a number too large for long, gives nothing.
    if (ec != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::filesystem::path> AbsoluteFromEnv(const std::function<const char*(const char*)>& getEnv,
                                                     const char* name) {
    const char* value = getEnv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    // A relative path would depend on the folder the game was started from, so it is treated as
    // unset and Resolve tries the next variable.
    if (!path.is_absolute()) {
        Log::Warning(std::string(name) + "=" + value + " is not an absolute path; ignored");
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::filesystem::path> DataFolder::Resolve(
    const std::optional<std::filesystem::path>& overrideDir,
    const std::function<const char*(const char*)>& getEnv) {
    // A given folder wins over the environment. An empty one is an error rather than a reason to
    // fall back, so data does not land in a place the user did not ask for.
    if (overrideDir) {
        if (overrideDir->empty()) {
            Log::Error("the data folder given on the command line is empty");
            return std::nullopt;
        }
        return *overrideDir;
    }
    if (std::optional<std::filesystem::path> dataHome = AbsoluteFromEnv(getEnv, "XDG_DATA_HOME")) {
        return *dataHome / "couchfest";
    }
    if (std::optional<std::filesystem::path> home = AbsoluteFromEnv(getEnv, "HOME")) {
        return *home / ".local" / "share" / "couchfest";
    }
    Log::Error("no data folder: neither XDG_DATA_HOME nor HOME names an absolute path; use --data-dir");
    return std::nullopt;
}

bool DataFolder::Prepare(const std::filesystem::path& root, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error != nullptr) {
            *error = "data folder " + root.string() + " " + what;
        }
        return false;
    };
    std::error_code ec;
    // If the check itself fails, exists is false, and creating the folder then reports the reason.
    const bool exists = std::filesystem::exists(root, ec);
    if (exists && !std::filesystem::is_directory(root, ec)) {
        return fail("is not a folder");
    }
    if (!exists) {
        std::filesystem::create_directories(root, ec);
        if (ec) {
            return fail("cannot be created: " + ec.message());
        }
    }
    // Writes a real byte, since a full disk may let the file be created and refuse only its
    // contents. The process id keeps two games that start together from sharing a probe.
    const std::filesystem::path probe = root / (".write-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return fail("is not writable: " + ErrnoText(errno));
    }
    const bool written = WriteAll(fd, "x");
    // Saved now, because close and unlink may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        return fail("is not writable: " + ErrnoText(writeError));
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file that is not there is an ordinary answer and is not logged; the caller decides
        // whether it matters.
        if (errno != ENOENT && errno != ENOTDIR) {
            Log::Warning("cannot read " + file.string() + ": " + ErrnoText(errno));
        }
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Log::Warning("cannot read " + file.string() + ": not a regular file; ignored");
        return std::nullopt;
    }
    // A file of exactly maxBytes is still accepted. This early check refuses a larger one before
    // memory is reserved for it.
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        Log::Warning("cannot read " + file.string() + ": " + std::to_string(info.st_size) +
                     " bytes, more than the " + std::to_string(maxBytes) + " bytes expected; ignored");
        return std::nullopt;
    }
    std::string contents;
    contents.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Reads to the real end of the file instead of trusting the size from fstat, which may
        // have changed since.
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Warning("cannot read " + file.string() + ": " + ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        contents.append(buffer, static_cast<size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (contents.size() > maxBytes) {
            ::close(fd);
            Log::Warning("cannot read " + file.string() + ": more than the " + std::to_string(maxBytes) +
                         " bytes expected; ignored");
            return std::nullopt;
        }
    }
    ::close(fd);
    return contents;
}

bool WriteWholeFileAtomic(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path temporary = TemporaryNameFor(file);
    // O_EXCL makes the open fail if the name exists, so another writer's file is not overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + file.string() + ": " + ErrnoText(errno));
        return false;
    }
    const char* step = nullptr;
    // The contents are synced before the rename. The other way round, a crash could leave the
    // final name on a file whose data never reached the disk.
    if (!WriteAll(fd, contents)) {
        step = "write";
    } else if (::fsync(fd) != 0) {
        step = "sync";
    }
    int error = step != nullptr ? errno : 0;
    // The descriptor is closed after a failure too, but the first error is the one reported.
    if (::close(fd) != 0 && step == nullptr) {
        step = "close";
        error = errno;
    }
    // The target is touched only here, after each earlier step has succeeded; any failure before
    // this leaves the old file as it was.
    if (step == nullptr && ::rename(temporary.c_str(), file.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (step != nullptr) {
        ::unlink(temporary.c_str());
        Log::Error("cannot write " + file.string() + " (" + step + "): " + ErrnoText(error));
        return false;
    }
    // The rename is only durable once the folder is synced. Some file systems cannot sync a folder;
    // the new file is in place either way.
    const std::filesystem::path folder = FolderOf(file);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a warning, and the result stays true, since the new contents can already be read under
    // the final name.
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        Log::Warning("cannot sync folder " + folder.string() + ": " + ErrnoText(errno));
    }
    if (folderFd >= 0) {
        ::close(folderFd);
    }
    return true;
}

// Returns how many files were removed; a folder that cannot be opened counts as none.
int RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::string prefix(".");
    prefix += file.filename().string();
    prefix += ".tmp-";
    std::error_code ec;
    std::filesystem::directory_iterator entries(FolderOf(file), ec);
    if (ec) {
        return 0;
    }
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        // The name carries the writer's process id: another game that still runs may be mid-write.
        const std::optional<long> pid = LeadingNumber(std::string_view(name).substr(prefix.size()));
        // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does
        // but belongs to another user. A name without a readable number, or with this process's
        // own id, counts as stale.
        const bool otherWriterLives = pid && *pid > 0 && *pid != ::getpid() &&
                                      (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno == EPERM);
        if (otherWriterLives) {
            continue;
        }
        // A file that cannot be removed is left out of the count and does not stop the search.
        if (std::filesystem::remove(entry.path(), ec)) {
            ++removed;
        }
    }
    if (removed > 0) {
        std::string line("removed ");
        line += std::to_string(removed);
        line += removed == 1 ? " unfinished temporary file of " : " unfinished temporary files of ";
        line += file.string();
        Log::Info(line);
    }
    return removed;
}

bool CreateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }
    // Confirms the result by looking at the path itself, so true means that a folder is there,
    // whether new or old.
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("cannot create folder " + folder.string() + ": a file of that name is in the way");
        return false;
    }
    return true;
}

}  // namespace engine
