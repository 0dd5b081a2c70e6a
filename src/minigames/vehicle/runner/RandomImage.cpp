/*
 * Draws a number at start and shows the first picture for 1, the second for 2; a list shorter than
 * two stays untouched.
 */
#include "minigames/vehicle/runner/RandomImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace minigames {

void RandomImage::Start() {
    if (Image.size() < 2) {
        return;
    }
    const int pick = engine::Random::Range(1, 3);
    engine::SetActive(Image[0], pick == 1);
    engine::SetActive(Image[1], pick == 2);
}

}  // namespace minigames
