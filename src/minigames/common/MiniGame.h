#pragma once

#include <string>
#include <vector>

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// A rectangle of the world, x from left to right, y from bottom to top.
struct WorldRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// Everything the game registers about one mini-game, kept in the game's own folder: its scenes
// (the scene list puts them in build order by name), its drawings and its texts. The checks
// that run over every built game (determinism, the soak, the benchmark) read the rest.
struct MiniGame {
    struct Scene {
        std::string name;
        void (*build)();
    };
    std::string name;  // for logs and benchmark lines
    std::vector<Scene> scenes;
    void (*registerSprites)(engine::SpriteLibrary&) = nullptr;
    std::vector<std::string> textKeys;  // strings the game's screens show (title, hint ...)
    float longestRound = 120.0f;        // game seconds in which a bot round always ends
    WorldRect arena;                    // no figure of a round ever leaves it
    bool writesRoundPoints = true;      // in a tournament (the tank deathmatch writes none)
};

}  // namespace minigames
