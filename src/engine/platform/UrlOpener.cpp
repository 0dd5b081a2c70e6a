/*
 * Decides which URLs may be opened and starts one child process for each URL that passes. Open
 * first collects finished children, then checks the URL, spawns the program and puts the new pid
 * in children_. Nothing here waits for a child, so a program that starts but then fails shows up
 * only as a warning from a later Reap. The recording opener applies the same check but just stores
 * the URL.
 */
#include "engine/platform/UrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/platform/Log.h"

// POSIX leaves the declaration of environ to the program; passing it to posix_spawnp gives the
// child the game's environment.
extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

}  // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::IsOpenable(std::string_view url) {
    size_t schemeLength = 0;
    for (std::string_view scheme : {"http://", "https://", "file://"}) {
        if (StartsWithNoCase(url, scheme)) {
            schemeLength = scheme.size();
        }
    }
    if (schemeLength == 0 || url.size() == schemeLength) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would read as -61 and be refused as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

bool UrlOpener::CheckOpenable(const std::string& url) {
    if (IsOpenable(url)) {
        return true;
    }
    Log::Warning("not opening '" + url + "': only http, https and file URLs are opened");
    return false;
}

XdgUrlOpener::XdgUrlOpener(std::string program) : program_(std::move(program)) {}

XdgUrlOpener::~XdgUrlOpener() {
    Reap();
}

// True means only that the process was started, not that the URL was shown.
bool XdgUrlOpener::Open(const std::string& url) {
    Reap();
    if (!CheckOpenable(url)) {
        return false;
    }
    // argv takes pointers to writable characters, hence the copies; they must live until the spawn
    // call returns.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The child starts with no signal blocked, whatever the game's threads block.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The signal mask set above is ignored unless this flag asks for it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program_.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns the error number itself, so the message is made from the result and not
    // from errno.
    if (error != 0) {
        Log::Error("cannot start " + program_ + " to open " + url + ": " +
                   std::generic_category().message(error));
        return false;
    }
    children_.push_back(Child{pid, url});
    return true;
}

size_t XdgUrlOpener::RunningChildren() {
    Reap();
    return children_.size();
}

void XdgUrlOpener::Reap() {
    auto finished = [this](const Child& child) {
        int status = 0;
        // Asks for this pid alone, so children started by other code keep their exit status;
        // WNOHANG makes the call return at once.
        const pid_t result = waitpid(child.pid, &status, WNOHANG);
        // 0 means the child still runs. An interrupted call tells nothing, so the child stays
        // listed for the next Reap.
        if (result == 0 || (result < 0 && errno == EINTR)) {
            return false;
        }
        // ECHILD: someone ignores SIGCHLD and the system reaped it already.
        if (result == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // A child ended by a signal has no exit code and is given 128 plus the signal number,
            // as shells do: signal 9 logs 137.
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            Log::Warning(program_ + " could not open " + child.url + " (exit status " + std::to_string(code) +
                         ")");
        }
        return true;
    };
    // remove_if calls the lambda exactly once per child, which matters because a pid that was
    // reaped cannot be asked about again.
    children_.erase(std::remove_if(children_.begin(), children_.end(), finished), children_.end());
}

bool RecordingUrlOpener::Open(const std::string& url) {
    if (!CheckOpenable(url)) {
        return false;
    }
    opened_.push_back(url);
    return true;
}

}  // namespace engine
