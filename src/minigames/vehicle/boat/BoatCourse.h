#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace minigames {

struct BoatProp {
    enum class Kind { Lily, Rock, Reed, Duck };
    glm::vec2 at{0.0f};
    Kind kind = Kind::Lily;
};

// One course of the boat race, as read from data/maps/<scene>.json: where the boats start, the
// finish trigger and the line the distance is measured to, each seat's lane, the stroke, and the
// decoration on the banks and the water.
struct BoatCourse {
    std::string water = "river";  // river or lake
    float startX = -7.6f;
    float finishX = 7.4f;                                     // the trigger the first boat touches
    float finishLineX = 7.4f;                                 // the marker the distance left is measured to
    std::array<float, 4> lanes = {-0.9f, -2.7f, 2.7f, 0.9f};  // by seat
    float speed = 1.3f;                                       // the stroke's impulse
    float mass = 1.0f;
    float drag = 1.6f;
    std::vector<BoatProp> props;
};

// The course of a scene ("BoatGame" reads maps/BoatGame.json). Each field is checked; a missing or
// wrong one is logged with the file and the field and its default is used.
BoatCourse LoadBoatCourse(const std::string& scene);
BoatCourse ParseBoatCourse(const std::string& scene, const std::string& text);

}  // namespace minigames
