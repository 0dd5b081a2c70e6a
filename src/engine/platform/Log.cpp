/*
 * Fans log lines out to the live captures and, unless the log is quiet or the line is a debug one,
 * to standard error. A capture puts its own address into one shared list when built and takes it
 * out when destroyed. Nothing here locks that list, so writes and capture lifetimes must not
 * overlap across threads.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    bool quiet = false;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging from another file's static initialiser already finds a valid
// state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    for (LogCapture* capture : state.captures) {
        capture->lines_.push_back(LogLine{level, std::string(text)});
    }
    if (!state.quiet && level != LogLevel::Debug) {
        // The view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
