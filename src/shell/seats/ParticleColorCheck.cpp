/*
 * Recolours the particle system on the same object once, at start: the number stored under
 * PlayerKey is checked, looked up in the palette and written into the system's start colour.
 */
#include "shell/seats/ParticleColorCheck.h"

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"

namespace shell {

void ParticleColorCheck::Start() {
    PS = GetComponent<engine::ParticleSystem>();
    ENGINE_ASSERT(PS.IsValid(), "ParticleColorCheck on " + Name() + " needs a particle system on its object");
    ENGINE_ASSERT(!PlayerKey.empty(), "ParticleColorCheck on " + Name() + " has no PlayerKey");
    ColorCount = CheckedColorNumber(engine::Settings::GetInt(PlayerKey), PlayerKey);
    const ColorManager* palette = ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    NewColor = palette->Entry(ColorCount, SeatOfColorKey(PlayerKey));
    if (IsBlack(NewColor)) {
        NewColor = GreyOf(NewColor, IsRythmGame ? 135 : 75);
    }
    // Works on a copy of the whole definition and sets it back, so the other settings keep their
    // values; equal range ends leave no colour variation.
    engine::ParticleSystemDef def = PS->Def();
    def.startColor = engine::ColorRange::Between(NewColor, NewColor);
    PS->SetDef(def);
}

}  // namespace shell
