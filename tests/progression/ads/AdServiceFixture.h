#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/LoopbackServer.h"
#include "progression/ads/AdManager.h"
#include "progression/ads/ScriptedVideoProvider.h"
#include "shell/config/GameConfig.h"
#include "support/SceneHarness.h"

namespace progression::adtest {

// The advertising service's configuration for one test, put back afterwards; the connectivity
// probe goes to a server on the loopback address.
class ProbeConfig {
public:
    ProbeConfig() : saved_(shell::GameConfig::Get()) {}
    ~ProbeConfig() { shell::GameConfig::Set(saved_); }
    ProbeConfig(const ProbeConfig&) = delete;
    ProbeConfig& operator=(const ProbeConfig&) = delete;

    // "/ok" answers 200, "/missing" 404; an empty path points at a port where nothing listens.
    void ProbeAt(const std::string& path) {
        shell::GameConfig config = shell::GameConfig::Get();
        config.connectivityProbeUrl =
            path.empty() ? "http://127.0.0.1:" + std::to_string(engine::LoopbackServer::ClosedPort()) + "/"
                         : server_.Url(path);
        shell::GameConfig::Set(config);
    }
    void Change(const std::function<void(shell::GameConfig&)>& change) {
        shell::GameConfig config = shell::GameConfig::Get();
        change(config);
        shell::GameConfig::Set(config);
    }

private:
    shell::GameConfig saved_;
    engine::LoopbackServer server_;
};

// Creates the service with a scripted platform in the running scene.
inline AdManager* MakeAdManager(ScriptedVideoProvider*& provider) {
    auto scripted = std::make_unique<ScriptedVideoProvider>();
    provider = scripted.get();
    auto* service = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    service->SetProvider(std::move(scripted));
    return service;
}

// Runs frames until the probe has answered (the reply comes from another thread, so this waits
// in small real-time steps, for a few seconds at most).
inline bool StepUntilProbed(testsupport::SceneHarness& harness) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto answered = [&] {
        return harness.Log().Contains("Connected!") || harness.Log().Contains("No Internet Connection") ||
               harness.Log().Contains("appID is NULL");
    };
    while (!answered() && std::chrono::steady_clock::now() < giveUp) {
        harness.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answered();
}

}  // namespace progression::adtest
