/*
 * Holds the display settings the game asks for and filters bad requests: a negative vertical-sync
 * count leaves the old value in place, and anti-aliasing ends as 0 whatever was asked.
 */
#include "engine/core/DisplaySettings.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

DisplaySettings& DisplaySettings::Get() {
    return Engine::Current().GetOrAddSystem<DisplaySettings>();
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, even at 0 or below; FrameRateCap replaces such values when it is read.
    targetFrameRate_ = framesPerSecond;
}

void DisplaySettings::SetVSyncCount(int count) {
    if (count < 0) {
        Log::Error("vertical-sync count " + std::to_string(count) + " is negative; kept at " +
                   std::to_string(vSyncCount_));
        return;
    }
    vSyncCount_ = count;
}

void DisplaySettings::SetAntiAliasing(int samples) {
    if (samples != 0) {
        Log::Warning("anti-aliasing " + std::to_string(samples) +
                     " asked for; the 2D renderer draws without multisampling");
    }
    antiAliasing_ = 0;
}

}  // namespace engine
