#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/zombie/ZombieTuning.h"

namespace shell {
class GameObjectSens;
}

namespace minigames {

class ZombieGameController;

// A zombie. It joins the round's list, grows in from nothing, groans and after half a second
// starts to hunt: a bot zombie turns toward the nearest figure and pushes on; a person's zombie
// walks with its seat's stick. Touching a figure catches it: a puff of smoke, and the zombie of the
// caught figure's seat stands in its place. The catcher hunts on.
class ZombieScript1 : public engine::Component {
public:
    // The zombies that stand in for caught figures: the people's of Red, Blue, Green and Yellow,
    // then the bots' of Blue, Green and Yellow.
    static constexpr int kReplacements = 7;

    bool IsAiPlayer = true;
    bool IsMove = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float MoveSpeed = kZombie.personZombieSpeed;
    float AiSpeed = 0.0f;
    engine::Ref<shell::GameObjectSens> CheckTarget;
    engine::ObjectRef Puck;
    glm::vec3 targetPosition{0.0f};
    engine::Ref<engine::Rigidbody2D> rb;
    glm::vec3 NormalScale{1.0f};
    std::vector<engine::AudioClipPtr> ZombieSounds;
    engine::Ref<engine::AudioSource> Source;
    engine::Template SmokePrefab;
    engine::AudioClipPtr MushroomSound;
    std::array<engine::Template, kReplacements> ZombiePrefab;
    int PlayerNumers = 0;
    engine::Ref<minigames::ZombieGameController> ZombieGameController;
    float RotationAngle = 0.0f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The entry of ZombiePrefab that stands in for the figure called `caught`, with this many
    // people playing; -1 for a name that is not a seat's figure.
    static int ReplacementFor(const std::string& caught, int playerNumers);

private:
    engine::Routine Wake();
    void Catch(engine::GameObject& figure);
    static void CountAchievement();
};

}  // namespace minigames
