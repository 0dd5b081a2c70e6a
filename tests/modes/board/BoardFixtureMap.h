#pragma once

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace modes::testing {

// A small board for the tests: twelve cells on a ring, each leading to the next, and one
// shortcut from cell 0 to cell 6. Cell 1 is plain, 2 health, 3 keys, 4 hazard, 5 and 6 one trap
// group, 7 bonus, 8, 9 and 10 the chest places, 11 plain. Seats start off the ring, the cemetery
// is in the middle.
inline nlohmann::json SmallBoard() {
    const char* tags[] = {"Box",  "Box",    "Track2", "Wheels", "Hazard", "Ball",
                          "Ball", "Track1", "Track3", "Track3", "Track3", "Box"};
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) {
        const double angle = 6.283185307179586 * i / 12.0;
        nlohmann::json next = {(i + 1) % 12};
        if (i == 0) {
            next.push_back(6);
        }
        cells.push_back(
            {{"tag", tags[i]},
             {"at",
              {std::round(3.0 * std::cos(angle) * 100) / 100, std::round(3.0 * std::sin(angle) * 100) / 100}},
             {"next", next}});
    }
    return {{"title", "Small"},
            {"camera", {{"size", 6.5}, {"min", {-1, -1}}, {"max", {1, 1}}}},
            {"cells", cells},
            {"chests",
             {{{"cell", 8}, {"at", {-2, -3.5}}},
              {{"cell", 9}, {"at", {0, -4}}},
              {{"cell", 10}, {"at", {2, -3.5}}}}},
            {"traps", {{5, 6}}},
            {"starts", {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
            {"cemetery", {0, 0}}};
}

}  // namespace modes::testing
