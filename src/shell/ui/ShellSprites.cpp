/*
 * Registers the shell's icons by name, each a drawing put together from simple shapes. Coordinates
 * are centred on (0, 0), with y growing upward, and reach less than half a unit to each side. Most
 * drawings are plain white, which leaves the colour to the image that shows them; the lock and the
 * confetti bring their own.
 */
#include "shell/ui/ShellSprites.h"

#include "engine/render/SpriteLibrary.h"

namespace shell {

using engine::Color;
using engine::Drawing;
using engine::Shape;

void RegisterShellSprites(engine::SpriteLibrary& sprites) {
    const Color white = Color::White();
    // The middle point is the lowest, where the short stroke turns into the long one.
    sprites.Register(
        "Tick", Drawing{{Shape::Line({{-0.32f, 0.02f}, {-0.08f, -0.24f}, {0.34f, 0.26f}}, 0.16f, white)}});
    sprites.Register("Cross", Drawing{{Shape::Line({{-0.28f, -0.28f}, {0.28f, 0.28f}}, 0.14f, white),
                                       Shape::Line({{-0.28f, 0.28f}, {0.28f, -0.28f}}, 0.14f, white)}});
    // A speaker with two sound waves, and the same struck through.
    const std::vector<glm::vec2> speaker = {{-0.36f, -0.12f}, {-0.18f, -0.12f}, {0.04f, -0.32f},
                                            {0.04f, 0.32f},   {-0.18f, 0.12f},  {-0.36f, 0.12f}};
    // Both waves are centred on the speaker's right edge at x 0.04 and open 50 degrees to either
    // side of the right.
    sprites.Register("Speaker", Drawing{{Shape::Polygon(speaker, white),
                                         Shape::Arc({0.04f, 0}, 0.24f, 0.06f, -50, 50, white),
                                         Shape::Arc({0.04f, 0}, 0.38f, 0.06f, -50, 50, white)}});
    // The same polygon keeps the speaker in place when the icons are swapped; the cross stands
    // where the waves were, from x 0.14 to 0.42.
    sprites.Register("SpeakerOff", Drawing{{Shape::Polygon(speaker, white),
                                            Shape::Line({{0.14f, -0.16f}, {0.42f, 0.16f}}, 0.07f, white),
                                            Shape::Line({{0.14f, 0.16f}, {0.42f, -0.16f}}, 0.07f, white)}});
    // The stem runs from y -0.25, inside the head, to 0.37, where the flag starts (0.06 plus or
    // minus half of 0.62).
    sprites.Register(
        "Note",
        Drawing{{Shape::Ellipse({-0.14f, -0.26f}, {0.3f, 0.22f}, white, -20.0f),
                 Shape::Box({0.0f, 0.06f}, {0.07f, 0.62f}, white),
                 Shape::Polygon({{0.0f, 0.37f}, {0.26f, 0.22f}, {0.26f, 0.08f}, {0.0f, 0.2f}}, white)}});
    // The straight teeth sit 0.36 from the centre, the slanted ones at 0.26 on both axes, which is
    // about 0.37 away, so the circle of teeth looks even.
    sprites.Register("Gear", Drawing{{Shape::Ring({0, 0}, 0.32f, 0.14f, white),
                                      Shape::Box({0, 0.36f}, {0.14f, 0.16f}, white),
                                      Shape::Box({0, -0.36f}, {0.14f, 0.16f}, white),
                                      Shape::Box({0.36f, 0}, {0.16f, 0.14f}, white),
                                      Shape::Box({-0.36f, 0}, {0.16f, 0.14f}, white),
                                      Shape::Box({0.26f, 0.26f}, {0.14f, 0.16f}, white, 45.0f),
                                      Shape::Box({-0.26f, -0.26f}, {0.14f, 0.16f}, white, 45.0f),
                                      Shape::Box({0.26f, -0.26f}, {0.14f, 0.16f}, white, -45.0f),
                                      Shape::Box({-0.26f, 0.26f}, {0.14f, 0.16f}, white, -45.0f)}});
    sprites.Register("ArrowLeft",
                     Drawing{{Shape::Line({{0.16f, -0.3f}, {-0.14f, 0.0f}, {0.16f, 0.3f}}, 0.14f, white)}});
    sprites.Register("ArrowDown",
                     Drawing{{Shape::Line({{-0.3f, 0.14f}, {0.0f, -0.16f}, {0.3f, 0.14f}}, 0.14f, white)}});
    // The down arrow with its y values negated.
    sprites.Register("ArrowUp",
                     Drawing{{Shape::Line({{-0.3f, -0.14f}, {0.0f, 0.16f}, {0.3f, -0.14f}}, 0.14f, white)}});
    // The shackle's half circle ends at y 0.08, just where the body's top edge lies (-0.14 plus
    // half of 0.44). The keyhole comes after the body so that it shows on top.
    sprites.Register(
        "Lock", Drawing{{Shape::Arc({0, 0.08f}, 0.24f, 0.08f, 0, 180, Color::FromBytes(200, 205, 215)),
                         Shape::RoundedBox({0, -0.14f}, {0.6f, 0.44f}, 0.2f, Color::FromBytes(255, 204, 51))
                             .WithOutline(Color::FromBytes(43, 35, 64), 0.04f),
                         Shape::Circle({0, -0.12f}, 0.06f, Color::FromBytes(43, 35, 64))}});
    sprites.Register("Link", Drawing{{Shape::Box({0, -0.36f}, {0.9f, 0.06f}, white)}});
    // Confetti for the logo: a few bright bits that keep their own colours.
    sprites.Register(
        "Confetti",
        Drawing{
            {Shape::Box({-0.3f, 0.2f}, {0.12f, 0.05f}, Color::FromBytes(255, 90, 90), 30).Untinted(),
             Shape::Circle({0.25f, 0.3f}, 0.05f, Color::FromBytes(255, 214, 64)).Untinted(),
             Shape::Box({0.1f, -0.25f}, {0.14f, 0.05f}, Color::FromBytes(90, 200, 255), -20).Untinted(),
             Shape::Circle({-0.2f, -0.3f}, 0.04f, Color::FromBytes(120, 230, 120)).Untinted(),
             Shape::Box({0.35f, -0.05f}, {0.1f, 0.04f}, Color::FromBytes(210, 120, 255), 70).Untinted()}});
}

}  // namespace shell
