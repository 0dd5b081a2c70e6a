#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// The window, its renderer, fonts, sound device and gamepads are a module of their own
// (libcouchfest_desktop.so, next to the program), loaded only when a window is wanted: a headless
// run never maps SDL and the forty-odd libraries behind it, which cost a start more than a
// knights round's worth of loading.
class DesktopModule {
public:
    // The module's entry point, exported with C linkage so that it can be looked up by name.
    static constexpr const char* kEntryPoint = "CouchfestDesktopMain";
    using EntryPoint = int (*)(const RunOptions* options);

    // A window can open here, or --screenshot draws off screen.
    static bool CanRun(const RunOptions& options);
    // Loads the module and plays in the window; returns the process exit code. A module that
    // cannot be loaded is reported with the loader's reason, and the run fails.
    static int Main(const RunOptions& options);

    // Where the module sits: beside the running program.
    static std::filesystem::path Location();
};

}  // namespace app
