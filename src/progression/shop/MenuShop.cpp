/*
 * Supplies the callbacks that build the menu's profile and shop, and registers the shop's
 * drawings. The callbacks share one heap-held profile reference: the first fills it and the second
 * passes it to the shop. ShopItems refers to "ShopSwatch" and "ShopNone" by name, so renaming
 * either means changing both places.
 */
#include "progression/shop/MenuShop.h"

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "progression/profile/ProfilePanel.h"
#include "progression/profile/ProfileScript.h"
#include "progression/shop/ShopScreen.h"
#include "progression/shop/VehicleSprites.h"

namespace progression {

using engine::Color;
using engine::Drawing;
using engine::Shape;

shell::MenuProgressionPanels MenuShopPanels() {
    // The profile is built first (on the main screen); the shop's purchases refresh its coin lines.
    auto profile = std::make_shared<engine::Ref<ProfileScript>>();
    return shell::MenuProgressionPanels{
        .profile = [profile](engine::GameObject* mainScreen) -> std::function<void()> {
            *profile = BuildProfileScreens(mainScreen).profile;
            // This callback keeps its own copy of the reference and checks it on each call, so it
            // does nothing once the profile is gone.
            return [ref = *profile] {
                if (ref.IsValid()) {
                    ref->UpdateCoins();
                }
            };
        },
        .customise =
            [profile](engine::GameObject* screen, shell::CheckForAchieves* achievements) {
                // The reference is read when the shop is built; when the callbacks are made it is
                // still empty.
                BuildShopScreen(screen, profile->Get(), achievements);
            },
    };
}

void RegisterShopSprites(engine::SpriteLibrary& sprites) {
    constexpr Color ink = Color::FromBytes(43, 35, 64);
    // White parts take the image's tint and Untinted parts keep their own colour, so one swatch
    // serves every colour while its highlight stays white.
    sprites.Register(
        "ShopSwatch",
        Drawing{{Shape::Circle({0, 0}, 0.42f, Color::White()).WithOutline(ink, 0.04f),
                 Shape::Ellipse({-0.14f, 0.16f}, {0.2f, 0.12f}, Color::White().WithAlpha(0.45f), 30)
                     .Untinted()}});
    sprites.Register("ShopNone",
                     Drawing{{Shape::Ring({0, 0}, 0.36f, 0.08f, Color::White()),
                              Shape::Line({{-0.25f, -0.25f}, {0.25f, 0.25f}}, 0.08f, Color::White())}});
    // The ink tip reuses three corners of the body, so it fits exactly over the body's end.
    sprites.Register(
        "ShopPencil",
        Drawing{
            {Shape::Polygon({{-0.3f, -0.3f}, {-0.24f, -0.1f}, {0.16f, 0.3f}, {0.3f, 0.16f}, {-0.1f, -0.24f}},
                            Color::White()),
             Shape::Polygon({{-0.3f, -0.3f}, {-0.24f, -0.1f}, {-0.1f, -0.24f}}, ink).Untinted()}});
    const Color paints[] = {Color::FromBytes(255, 10, 1), Color::FromBytes(1, 189, 255),
                            Color::FromBytes(48, 236, 0), Color::FromBytes(255, 208, 1)};
    Drawing palette{{Shape::Ellipse({0, 0}, {0.9f, 0.72f}, Color::FromBytes(230, 190, 140))
                         .WithOutline(ink, 0.03f)
                         .Untinted(),
                     Shape::Circle({0.2f, -0.12f}, 0.09f, Color::FromBytes(36, 26, 74)).Untinted()}};
    for (int i = 0; i < 4; ++i) {
        // Centres step right by 0.16 and alternate in height: (-0.24, 0.14), (-0.08, 0.08), (0.08,
        // 0.14), (0.24, 0.08).
        palette.shapes.push_back(
            Shape::Circle({-0.24f + 0.16f * static_cast<float>(i), 0.14f - (i % 2) * 0.06f}, 0.08f, paints[i])
                .Untinted());
    }
    sprites.Register("ShopPalette", std::move(palette));
    RegisterVehicleSprites(sprites);
}

}  // namespace progression
