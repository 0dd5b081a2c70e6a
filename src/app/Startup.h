#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace app {

// The checks that need the game's content: the scenes named exist, the input file is a readable
// script. The error line otherwise.
std::optional<std::string> CheckRunOptions(engine::Engine& engine, const RunOptions& options);

// Prepares an engine for a run: the scene list, then the checks above, then the data folder, the
// settings store in it, the device language, the clock and the seeded random source. Returns an
// error line when the run cannot start (a refused option, an unusable data folder); nothing is
// written in that case.
std::optional<std::string> PrepareEngine(engine::Engine& engine, const RunOptions& options);

// Writes the --set, --players, --bots and --cups values into the settings store.
void ApplySettingOverrides(const RunOptions& options);

// Loads the first scene: the intro, or the --scene asked for. A run that starts straight in a game
// gets what the intro would have given it: the persistent services, and the first-start seats on a
// fresh store.
void LoadFirstScene(engine::Engine& engine, const RunOptions& options);

}  // namespace app
