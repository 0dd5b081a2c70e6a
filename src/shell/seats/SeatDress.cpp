#include "shell/seats/SeatDress.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Assert.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/effects/SeatEffects.h"
#include "shell/seats/HatSprites.h"
#include "shell/seats/HatsColor.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/Seats.h"

namespace shell {

SeatDress DressSeatFigure(engine::GameObject* figure, int seat, const SeatDressDef& def) {
    ENGINE_ASSERT(figure != nullptr && seat >= 0 && seat < kSeats,
                  "a seat figure needs a figure and a seat 0-3");
    engine::GameObject* holder =
        engine::GameObject::Create("Hats", def.hatParent != nullptr ? def.hatParent : figure);
    holder->GetTransform().SetLocalPosition({def.hatPosition, 0.0f});
    holder->GetTransform().SetLocalScale(glm::vec3(def.hatSize, def.hatSize, 1.0f));

    SeatDress dress;
    dress.hats = figure->AddComponent<HatsController>();
    dress.hatColour = figure->AddComponent<HatsColor>();
    dress.hats->HatsKey = "Hats" + std::string(kSeatColours[static_cast<size_t>(seat)]);
    dress.hats->HatLayer = def.hatOrder;
    dress.hats->HatsObject.emplace_back(holder);
    dress.hatColour->HatsColorKey = "Color" + std::string(kSeatColours[static_cast<size_t>(seat)]);
    // A round never changes a seat's hat, so only the worn one is made; the others stay empty
    // places in the list (a figure of seven bots would otherwise carry hundreds of hidden hats).
    const int worn = engine::Settings::GetInt(dress.hats->HatsKey);
    for (int number = 1; number <= kHatCount; ++number) {
        if (number != worn) {
            dress.hats->Hats.emplace_back();
            continue;
        }
        // The drawing's brim rests at y = -0.3: lift it so the brim sits on the given point.
        engine::GameObject* hat = engine::GameObject::Create(HatSprite(number), holder);
        hat->GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        auto* sprite = hat->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = HatSprite(number), .sortingOrder = def.hatOrder});
        hat->SetActive(false);
        dress.hats->Hats.emplace_back(hat);
        dress.hatColour->SR.emplace_back(sprite);
    }

    dress.effect =
        (def.effectParent != nullptr ? def.effectParent : figure)->AddComponent<PlayerParticlesEffect>();
    dress.effect->IsRed = seat == 0;
    dress.effect->IsBlue = seat == 1;
    dress.effect->IsGreen = seat == 2;
    dress.effect->IsYellow = seat == 3;
    dress.effect->ParticleSystems = SeatEffectTemplates();
    dress.effect->ParticleSize = def.effectSize;
    dress.effect->OrderLayer = def.effectOrder;
    return dress;
}

}  // namespace shell
