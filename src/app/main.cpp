#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopModule.h"
#include "app/HeadlessRunner.h"
#include "app/Startup.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"

namespace {

int RunHeadless(const app::RunOptions& options) {
    engine::Log::SetQuiet(true);
    // Nothing plays sound headless: clips keep their lengths and skip the synthesising.
    engine::AudioClips::SetSilent(true);
    // Nor does anything look at the UI: knobs and widget tints are not kept up.
    engine::UiSystem::SetUnseen(true);

    // Made first, so that it captures what the start-up logs (a damaged settings file, say).
    app::HeadlessRunner runner(options);
    engine::Engine engine;
    if (std::optional<std::string> error = app::PrepareEngine(engine, options)) {
        std::fprintf(stderr, "couchfest: %s\n", error->c_str());
        return 2;
    }
    const int code = runner.Run(engine);
    if (code != 0) {
        std::fprintf(stderr, "couchfest: %s\n",
                     runner.Report().value("error", std::string("run failed")).c_str());
        return code;
    }
    std::puts(runner.Report().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(arguments);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        std::fprintf(stderr, "couchfest: %s\n", error->message.c_str());
        return 2;
    }
    app::RunOptions options = std::get<app::RunOptions>(parsed);
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("couchfest %s\n", COUCHFEST_VERSION);
        return 0;
    }
    if (!options.headless) {
        if (app::DesktopModule::CanRun(options)) {
            return app::DesktopModule::Main(options);
        }
        std::fputs(
            "couchfest: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless on the intro "
            "instead.\n",
            stderr);
        options.headless = true;
    }
    return RunHeadless(options);
}
