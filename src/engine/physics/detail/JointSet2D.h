#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace engine {
class HingeJoint2D;
}

namespace engine::physics2d {

class JointSet2D;

// The Box2D side of a joint component while it is listed in a world.
struct JointRecord {
    JointSet2D* set = nullptr;
    HingeJoint2D* owner = nullptr;
    b2Joint* joint = nullptr;
    size_t listIndex = static_cast<size_t>(-1);
};

// The world's joints. A listed joint whose Box2D side is missing is made before each step once
// both of its bodies are in the world; a body that goes takes its joints' Box2D sides with it
// first, so no record ever points at a joint Box2D has freed.
class JointSet2D {
public:
    ~JointSet2D();

    void Add(HingeJoint2D& joint);
    void Remove(b2World& world, HingeJoint2D& joint);
    void MakePending(b2World& world);
    void BodyGoing(b2World& world, b2Body& body);
    // The Box2D world goes: every joint waits to be made again in the next one.
    void WorldGoing();

private:
    static void Break(b2World& world, JointRecord& record);
    std::vector<JointRecord*> joints_;
};

}  // namespace engine::physics2d
