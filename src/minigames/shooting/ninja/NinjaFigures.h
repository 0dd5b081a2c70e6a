#pragma once

#include <glm/glm.hpp>

#include "engine/core/Objects.h"

namespace engine {
class GameObject;
}

namespace minigames {

// Each seat's fighters are on a layer of their own, whose parts never collide with each other.
inline constexpr int kNinjaLayerBase = 10;  // + seat

// The hit spark's name, and the tag of the scene's pool of them.
inline constexpr const char* kSparkName = "NinjaSpark";

// A seat's fighter (person or bot) floating at `at`: a ragdoll of torso, head, arms and legs
// hinged together; with sabers its arms end in light sabers.
engine::GameObject* MakeNinja(int seat, bool bot, bool sabers, glm::vec2 at);

// A cargo crate bolted to the deck at `at`, tagged "Box": cover from the fighters, blown up by
// lasers, gone after its lifetime.
engine::GameObject* MakeCrate(glm::vec2 at);

// A hit spark for the scene's pool: it bursts each time it is handed out and goes back once faded.
engine::GameObject* MakePooledSpark();

engine::Template ShurikenPackTemplate();
engine::Template NinjaHealthTemplate();
engine::Template ShurikenItemTemplate();
engine::Template SpaceShipTemplate();

}  // namespace minigames
