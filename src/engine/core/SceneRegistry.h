#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds a scene's objects; runs inside a batch, so every Awake and OnEnable of the scene runs
// after the builder returns, in creation order.
using SceneBuilder = std::function<void()>;

struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    SceneBuilder builder;  // empty: the scene is not built yet and loads as the placeholder
    bool IsPlaceholder() const { return !builder; }
};

// The scene list: build index and name to builder. Order matters, so it is an explicit list.
class SceneRegistry {
public:
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    void RegisterPlaceholder(int buildIndex, std::string name) { Register(buildIndex, std::move(name), {}); }
    // The builder used for placeholder scenes; it sees which entry is loading.
    void SetPlaceholderBuilder(std::function<void(const SceneEntry&)> builder) {
        placeholderBuilder_ = std::move(builder);
    }

    const SceneEntry* Find(std::string_view name) const;
    const SceneEntry* Find(int buildIndex) const;
    const std::vector<SceneEntry>& Entries() const { return entries_; }
    void Build(const SceneEntry& entry) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<SceneEntry> entries_;
    std::function<void(const SceneEntry&)> placeholderBuilder_;
};

// Scene loads for game code. A load takes effect at the end of the frame.
class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static int ActiveSceneIndex();
    static const std::string& ActiveSceneName();
};

}  // namespace engine
