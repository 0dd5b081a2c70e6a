#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

// Where the filled part starts: the left or bottom edge (Start) or the right or top edge (End);
// a radial fill starts at the top (Start) or the bottom (End).
enum class FillOrigin { Start, End };

struct ImageDef {
    std::string sprite{};  // a sprite library id; empty fills the rect plainly
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;      // 0-1 of the rect shown (a time bar, a level bar, a cool-down dial)
    bool fillClockwise = true;    // radial fills
    bool preserveAspect = false;  // fit the drawing's own proportions inside the rect
    bool raycastTarget = true;
};

// A sprite drawing stretched over its rect (or fitted, keeping its aspect), tinted, and shown up
// to its fill amount.
class Image : public Graphic {
public:
    explicit Image(ImageDef def = {});

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string id);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The library index drawn: the placeholder's for an unknown id, "Square" for none.
    int SpriteIndex() const;

private:
    std::string sprite_;
    FillMethod fillMethod_;
    FillOrigin fillOrigin_;
    float fillAmount_ = 1.0f;
    bool fillClockwise_;
    bool preserveAspect_;
    mutable int spriteIndex_ = 0;
    mutable uint64_t spriteVersion_ = 0;
};

}  // namespace engine
