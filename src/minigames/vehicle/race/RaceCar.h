#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Transform;
}

namespace minigames {

class RaceGameController;

// One car of the race, a person's or a bot's. A person's car turns smoothly to the stick's
// direction and is pushed while the stick is held, up to the speed it coasts above; a bot aims at
// the next waypoint, steers off tyre barriers its two feeler rays see and puts itself back on the
// path when it has been stuck for a while. Both count laps by the checkpoint rule, take boosts
// and play their engine with its gears.
class RaceCar : public engine::Component {
public:
    // Scene data.
    int Seat = 0;
    bool IsAiPlayer = false;
    std::string HorizontalAxys, VertivcalAxys;
    engine::Ref<engine::SpriteRenderer> Model;  // the shown car, drawn by the seat's car number
    engine::ObjectRef WhiteBody;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::AudioSource> Source;      // the engine, and the boost
    engine::Ref<engine::AudioSource> SkidSource;  // barrier knocks and laps
    std::vector<engine::AudioClipPtr> EngineSound;
    engine::AudioClipPtr WheelColSound, WheelColSound2, LapsPlus, PowerUpSound;
    engine::Transform* Path = nullptr;
    engine::Ref<RaceGameController> RGC;

    // State.
    int MyNumber = 0;
    int CarNum = 0;
    int GameMod = 0;
    bool IsSMove = false;
    float speed = 5.0f;
    float MoveSpeed = 0.0f;
    glm::quat LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float RotationAngle = 0.0f;
    bool IsGo = false;
    float CurPitch = 0.0f, time = 0.0f, SpeedTimer = 0.0f;
    int SpeedCount = 0;
    bool IsBonus = false;
    float BonusTimer = 0.0f;
    int TrackCont = 0;
    bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;
    int Laps = 0;
    std::vector<glm::vec2> nodes;
    int curnode = 0;
    bool avoiding = false;
    uint32_t layerMask = 0;
    bool IsRestartTimer = false;
    float Restarttimer = 0.0f;
    bool Finished = false;
    float IdleTime = 0.0f;  // a person's car: seconds of the race without a push

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    // The lap rule, for the zone tags "Track1", "Track2", "Track3" and "Finish".
    void LapZone(const std::string& tag);
    void Boost();
    void PlayWhiteAnim();
    void PlayWhiteAnim2();
    void PlayWhiteAnim3();
    void PlayWhiteAnim4();
    // A person's car left standing so long that the race no longer waits for it.
    bool LeftStanding() const;
    glm::vec2 Forward() const;

    // The bot's four steps, in this order every physics step.
    void Sensors();
    void Applysteer();
    void Drive();
    void CheckWaypointDistance();
    // The stuck bot goes back along the closed path and is put down on its waypoint there.
    void Recover();
    static float SpeedOfCar(int carNumber, bool bot);

private:
    void ValidCrossing();
    void EngineSoundStep(float dt);
    void Contact();
    float Bearing() const;
    float avoidWeight_ = 0.0f;
    int contacts_ = 0;  // colliders touching now: a stuck bot is one that stays slow while touching
};

}  // namespace minigames
