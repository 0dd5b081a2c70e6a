#pragma once

namespace engine {

// Whether a window can open here: an X or Wayland display, or a video driver chosen by hand. Read
// from the environment alone, so a program can ask before it loads any of the window code.
bool HasDisplay();
// With no display, pictures are drawn in memory: points the window code at SDL's off-screen driver
// unless a driver was chosen by hand.
void UseOffscreenVideo();

}  // namespace engine
