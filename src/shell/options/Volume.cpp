/*
 * Turns a linear slider position into logarithmic mixer decibels; 0.5 gives about -6 dB.
 */
#include "shell/options/Volume.h"

#include <algorithm>
#include <cmath>

namespace shell {

float SliderToDecibels(float value) {
    // Written as a negated test so that NaN also ends up silent.
    if (!(value > 0.0f)) {
        return -80.0f;
    }
    return std::max(-80.0f, 20.0f * std::log10(value));
}

}  // namespace shell
