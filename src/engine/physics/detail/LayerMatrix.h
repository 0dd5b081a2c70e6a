#pragma once

#include <array>
#include <cstdint>

namespace engine::physics2d {

// Which of the 32 layers collide with which; symmetric, everything collides after a reset.
class LayerMatrix {
public:
    LayerMatrix() { Reset(); }

    void Reset() { masks_.fill(~0u); }
    void SetIgnore(int a, int b, bool ignore) {
        if (ignore) {
            masks_[a] &= ~(1u << b);
            masks_[b] &= ~(1u << a);
        } else {
            masks_[a] |= 1u << b;
            masks_[b] |= 1u << a;
        }
    }
    bool Collides(int a, int b) const { return ((masks_[a] >> b) & 1u) != 0; }
    uint32_t Mask(int layer) const { return masks_[layer]; }

private:
    std::array<uint32_t, 32> masks_{};
};

}  // namespace engine::physics2d
