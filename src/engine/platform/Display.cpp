/*
 * Reads and sets the environment variables that choose where pictures go, counting an empty one as
 * unset.
 */
#include "engine/platform/Display.h"

#include <cstdlib>

namespace engine {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

void UseOffscreenVideo() {
    if (!Set("SDL_VIDEODRIVER")) {
        // From here on HasDisplay answers true, so ask it before this call.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
}

}  // namespace engine
