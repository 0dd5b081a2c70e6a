/*
 * Passes a broken rule to the installed handler, if there is one, then logs it and aborts.
 */
#include "engine/platform/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}
}  // namespace

void SetAssertHandler(AssertHandler handler) {
    Handler() = std::move(handler);
}

void AssertFailed(std::string_view message, const char* file, int line) {
    // A handler that throws leaves here; one that returns still ends in the abort.
    if (Handler()) {
        Handler()(message, file, line);
    }
    Log::Error("assertion failed: " + std::string(message) + " (" + file + ":" + std::to_string(line) + ")");
    std::abort();
}

}  // namespace engine
