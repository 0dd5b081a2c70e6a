/*
 * Tints a trail once, in Awake, from the colour number stored under PlayerKey, so the key must be
 * set before Awake runs.
 */
#include "shell/seats/TrailRenderColor.h"

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"

namespace shell {

void TrailRenderColor::Awake() {
    if (!TR.IsValid()) {
        TR = GetComponent<engine::TrailRenderer>();
    }
    ENGINE_ASSERT(TR.IsValid(), "TrailRenderColor on " + Name() + " has no trail");
    ENGINE_ASSERT(!PlayerKey.empty(), "TrailRenderColor on " + Name() + " has no PlayerKey");
    // A number outside 1-24 falls back to the seat's own: "ColorGreen" with nothing stored gives
    // 3. SeatOfColorKey below picks the seat from the same key.
    ColorCount = CheckedColorNumber(engine::Settings::GetInt(PlayerKey), PlayerKey);
    if (const ColorManager* palette = ColorManager::Instance.Get()) {
        NewColor = palette->Entry(ColorCount, SeatOfColorKey(PlayerKey));
    }
    // The tint works like a material colour: it multiplies the trail's own gradient.
    TR->SetColors(TR->StartColor() * NewColor, TR->EndColor() * NewColor);
}

}  // namespace shell
