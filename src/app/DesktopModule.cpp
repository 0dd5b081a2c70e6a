#include "app/DesktopModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/platform/Display.h"

namespace app {

bool DesktopModule::CanRun(const RunOptions& options) {
    return engine::HasDisplay() || options.screenshot.has_value();
}

std::filesystem::path DesktopModule::Location() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::current_path(error) : self.parent_path();
    return folder / "libcouchfest_desktop.so";
}

int DesktopModule::Main(const RunOptions& options) {
    const std::string file = Location().string();
    // Global, so the module's own loads (SDL's video and sound drivers) see what it brought in.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (module == nullptr) {
        std::fprintf(stderr, "couchfest: the window code could not be loaded: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<EntryPoint>(dlsym(module, kEntryPoint));
    if (entry == nullptr) {
        std::fprintf(stderr, "couchfest: %s has no %s\n", file.c_str(), kEntryPoint);
        return 1;
    }
    // Never unloaded: objects it made (the audio thread's, SDL's handlers) may outlive the call.
    return entry(&options);
}

}  // namespace app
