#pragma once

#include <array>
#include <utility>

#include "engine/core/Services.h"

namespace modes {

// A die's running value: the numbers 1 to 10 in a shuffled order, one after the other every
// 0.03 s, shuffled again each time the list runs out.
class RollingValue {
public:
    static constexpr int kFaces = 10;
    static constexpr float kChangeTime = 0.03f;

    RollingValue() {
        for (int i = 0; i < kFaces; ++i) {
            Counts[static_cast<size_t>(i)] = i + 1;
        }
    }

    void Shuffle() {
        for (int i = 0; i < kFaces; ++i) {
            const int j = engine::Random::Range(i, kFaces);
            std::swap(Counts[static_cast<size_t>(i)], Counts[static_cast<size_t>(j)]);
        }
    }

    // Advances by the frame time; true when the shown value changed.
    bool Advance(float dt) {
        Timer += dt;
        if (Timer < kChangeTime) {
            return false;
        }
        if (++Index >= kFaces) {
            Index = 0;
            Shuffle();
        }
        CubeCount = Counts[static_cast<size_t>(Index)];
        Timer = 0.0f;
        return true;
    }

    std::array<int, kFaces> Counts{};
    int Index = 0;
    int CubeCount = 1;
    float Timer = 0.0f;
};

}  // namespace modes
