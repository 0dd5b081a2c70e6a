#pragma once

namespace shell {

// A volume slider position 0-1 as mixer decibels: 20 log10(v), and -80 dB (silence) at 0 or below
// rather than minus infinity.
float SliderToDecibels(float value);

}  // namespace shell
