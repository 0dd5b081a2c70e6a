/*
 * Converts renderer choices to and from their setting words, and recognises software OpenGL by
 * searching the renderer string for known names.
 */
#include "engine/render/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    // Comparing against RendererChoiceName keeps both directions in step; the match is exact, so
    // "Auto" gives nullopt.
    for (RendererChoice choice :
         {RendererChoice::Auto, RendererChoice::Software, RendererChoice::Accelerated}) {
        if (text == RendererChoiceName(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

std::string_view RendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Software:
            return "software";
        case RendererChoice::Accelerated:
            return "accelerated";
        case RendererChoice::Auto:
            // Leaves the switch for the final return, which also covers a value outside the enum.
            break;
    }
    return "auto";
}

bool IsSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's rasterisers on the processor, and its older "Software Rasterizer".
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast", "software"};
    // A substring is enough, so "Mesa LLVMpipe" matches "llvmpipe".
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace engine
