#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens links in the user's browser or file viewer.
class UrlOpener {
public:
    virtual ~UrlOpener();
    // True when the URL was handed on. Every opener refuses (and logs) what IsOpenable refuses.
    virtual bool Open(const std::string& url) = 0;

    // An http://, https:// or file:// URL with something after the scheme and no control characters.
    static bool IsOpenable(std::string_view url);

protected:
    // Logs the refusal of a URL that is not openable; true when it is.
    static bool CheckOpenable(const std::string& url);
};

// Starts xdg-open (or another program, for tests) with the URL as its one argument, never through
// a shell. Finished children are reaped on the next Open or RunningChildren; one still running
// when the opener goes is left to the system, which reaps it when the game exits.
class XdgUrlOpener final : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open");
    ~XdgUrlOpener() override;

    bool Open(const std::string& url) override;
    // Reaps the children that have finished and says how many still run.
    size_t RunningChildren();

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    void Reap();

    std::string program_;
    std::vector<Child> children_;
};

// For tests: keeps the URLs it was asked to open.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
