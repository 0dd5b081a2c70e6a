#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which of SDL's renderers draws the window. Auto takes the accelerated one only when the GPU
// behind it is real: an OpenGL that Mesa runs on the processor (llvmpipe, softpipe, swrast) is
// slower than our own canvas on SDL's software renderer.
enum class RendererChoice { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; nothing for any other word.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
std::string_view RendererChoiceName(RendererChoice choice);

// An OpenGL renderer string that names a rasteriser running on the processor.
bool IsSoftwareGl(std::string_view glRenderer);

}  // namespace engine
