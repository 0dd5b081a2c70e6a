#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace modes {

// One board as it is shipped in data/maps/: the cells with their tags and the links the bots
// follow, the three chest places, the trap groups, the seats' start points and the cemetery.
// Read() checks it whole, so a board scene never starts on a broken map.
class BoardMap {
public:
    static constexpr int kChestPlaces = 3;
    static constexpr int kMaxTrapGroups = 7;
    // A walk is at most this many cells, so every cell must lead on that far without a repeat.
    static constexpr int kLongestWalk = 10;

    struct Cell {
        std::string tag;
        glm::vec2 at{0.0f};
        float radius = 0.5f;
        std::vector<int> next;
        bool isStatic = false;
    };
    struct ChestPlace {
        int cell = 0;
        glm::vec2 at{0.0f};
    };

    std::string title;
    float cameraSize = 6.5f;
    glm::vec2 cameraMin{0.0f};
    glm::vec2 cameraMax{0.0f};
    std::vector<Cell> cells;
    std::array<ChestPlace, kChestPlaces> chests{};
    std::vector<std::vector<int>> traps;
    std::array<glm::vec2, 4> starts{};
    glm::vec2 cemetery{0.0f};

    // The cell whose circle holds the point, or -1.
    int CellAt(glm::vec2 point) const;
    // The cell nearest to the point (there is always one).
    int NearestCell(glm::vec2 point) const;
    // The trap group that holds the cell, or -1.
    int TrapGroupOf(int cell) const;

    // Parses and checks a map; on failure `error` names the file and the field at fault.
    static std::optional<BoardMap> Parse(std::string_view text, std::string_view fileName,
                                         std::string* error);
    // The shipped map, e.g. "maps/board1.json"; logs the error and returns nullopt when it is bad.
    static std::optional<BoardMap> Read(std::string_view relativePath);
    // The map file of a board scene: "BoardGame" plays board1, "BoardGame2" board2.
    static std::string FileOfScene(std::string_view sceneName);
};

// The cell tags a map may use.
bool IsBoardCellTag(std::string_view tag);

}  // namespace modes
