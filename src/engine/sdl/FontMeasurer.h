#pragma once

#include <memory>

#include "engine/render/TextMeasurer.h"

namespace engine {

class FontLibrary;

// Text widths and line heights from the window's real fonts, so layout breaks lines where the
// drawn glyphs need it. Without fonts it falls back to the estimate of the base class.
class FontMeasurer final : public TextMeasurer {
public:
    explicit FontMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float Width(std::string_view text, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace engine
