/*
 * Checks transform placement in the hierarchy and the conversions between Euler angles and
 * quaternions. Hierarchy tests set local or world values and compare the other side within a small
 * tolerance. The two tests of turns about z compare bit patterns against a general GLM computation
 * done in the test, because there even a differing sign of zero counts as a failure. Angles are in
 * degrees, and extraction gives them from 0 up to 360.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/epsilon.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "CoreFixture.h"

namespace engine::testing {
namespace {

// Checks each component separately, so a failure shows which axis is off. It has no notion of
// wrapping: 0 and 360 count as far apart.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public CoreTest {};

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // The local (1,0,0) is scaled to (2,0,0), turned by 90 degrees to (0,2,0) and moved by the
    // parent's (10,0,0), giving (10,2,0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
    ExpectNear(child->GetTransform().Up(), {-1, 0, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    // The way back: (10,4,0) less the parent's position is (0,4,0), turned by -90 degrees it is
    // (4,0,0), and divided by the scale of 2 it is (2,0,0).
    child->GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* item = GameObject::Create("item");
    a->GetTransform().SetPosition({5, 5, 0});
    item->GetTransform().SetPosition({6, 5, 0});

    // By default the world position stays and the local one is recomputed: (6,5,0) less (5,5,0) is
    // (1,0,0).
    item->GetTransform().SetParent(&a->GetTransform());
    ExpectNear(item->GetTransform().Position(), {6, 5, 0});
    ExpectNear(item->GetTransform().LocalPosition(), {1, 0, 0});

    // With `false` the local (1,0,0) is kept instead. b stands at the origin, so the item's world
    // position jumps there.
    item->GetTransform().SetParent(&b->GetTransform(), false);
    ExpectNear(item->GetTransform().Position(), {1, 0, 0});
    EXPECT_THROW(a->GetTransform().SetParent(&a->GetTransform()), std::logic_error);
}

TEST_F(Transforms, ChildrenKeepTheirSiblingOrder) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* first = GameObject::Create("first", parent);
    GameObject* second = GameObject::Create("second", parent);
    GameObject* third = GameObject::Create("third", parent);
    Transform& t = parent->GetTransform();
    EXPECT_EQ(&t.GetChild(1).Owner(), second);
    // The order goes from first, second, third to third, first, second, and after the next call to
    // third, second, first.
    third->GetTransform().SetAsFirstSibling();
    first->GetTransform().SetAsLastSibling();
    EXPECT_EQ(&t.GetChild(0).Owner(), third);
    EXPECT_EQ(&t.GetChild(1).Owner(), second);
    EXPECT_EQ(&t.GetChild(2).Owner(), first);
    EXPECT_EQ(first->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(&t.Find("second")->Owner(), second);
    second->SetActive(false);
    EXPECT_NE(t.Find("second"), nullptr) << "finds inactive children too";
}

TEST_F(Transforms, ParentingUnderAnInactiveObjectSwitchesTheChildOff) {
    Probe* probe = MakeProbe("p");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // Clears the creation callbacks, so the single OnDisable left must come from SetParent itself.
    journal_.clear();
    probe->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(probe->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.OnDisable"}));
}

TEST_F(Transforms, EulerAnglesRoundTripInDegreesWithinZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Negative and whole turns are normalised: -90 comes back as 270 and 720 as 0. A result just
    // under 360 would fail against 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 349}, {0, 0, 349}}, {{0, 0, 720}, {0, 0, 0}},     {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},   {{10, 20, 30}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(EulerFromQuaternion(QuaternionFromEuler(c.in)), c.out);
    }
}

// Turns about z alone take a short way through the extraction; it must answer as the general
// one does, bit for bit (seeded rounds replay only if it does), signed zeros and all.
TEST_F(Transforms, AFlatTurnsEulerAnglesMatchTheGeneralExtractionExactly) {
    // The GLM call takes its outputs as y, x, z, and they go back into x, y, z order for the
    // result. Normalising first lets the list below hold quaternions of other lengths.
    const auto general = [](const glm::quat& rotation) {
        float y = 0.0f;
        float x = 0.0f;
        float z = 0.0f;
        glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
        return glm::degrees(glm::vec3(x, y, z));
    };
    // Comparing bits tells 0 from -0, which == treats as equal.
    const auto bits = [](float value) {
        return std::bit_cast<uint32_t>(value);
    };
    // Written as w, x, y, z. The list mixes both signs of w and z, negative zeros, lengths other
    // than 1 and a turn close to none.
    std::vector<glm::quat> turns = {{1, 0, 0, 0},         {-1, 0, 0, 0}, {0, 0, 0, 1},     {0, 0, 0, -1},
                                    {1, -0.0f, -0.0f, 0}, {2, 0, 0, 2},  {0.5f, 0, 0, -3}, {1, 0, 0, 1e-7f}};
    // Just over two turns each way. The step of 0.37 does not divide a right angle, so the samples
    // fall on uneven angles.
    for (float degrees = -725.0f; degrees <= 725.0f; degrees += 0.37f) {
        turns.push_back(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
    for (const glm::quat& turn : turns) {
        SCOPED_TRACE(::testing::Message() << turn.w << "," << turn.x << "," << turn.y << "," << turn.z);
        const glm::vec3 expected = general(turn);
        const glm::vec3 shown = EulerFromQuaternion(turn);
        for (int axis = 0; axis < 3; ++axis) {
            // Applies the expected wrapping to the reference: -90 becomes 270, and anything within
            // 1e-4 of 360 becomes 0. A -0 keeps its sign, since fmod preserves it and -0 is not
            // below 0.
            float wrapped = std::fmod(expected[axis], 360.0f);
            wrapped = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
            wrapped = wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
            EXPECT_EQ(bits(shown[axis]), bits(wrapped)) << "axis " << axis;
        }
    }
}

// Turns about z alone build their quaternion a short way too; it must be the general one's to
// the bit, with -0 about x or y and turns far past a whole one.
TEST_F(Transforms, AFlatTurnsQuaternionMatchesTheGeneralConstructionExactly) {
    // GLM's builder takes y, x, z to match the rotation order in its name, so the arguments are
    // not in the vector's order.
    const auto general = [](const glm::vec3& degrees) {
        const glm::vec3 r = glm::radians(degrees);
        return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
    };
    const auto bits = [](float value) {
        return std::bit_cast<uint32_t>(value);
    };
    std::vector<glm::vec3> turns = {{0, 0, 0},      {-0.0f, 0, 0},    {0, -0.0f, 0},  {-0.0f, -0.0f, -0.0f},
                                    {0, 0, 90},     {0, 0, -90},      {0, 0, 180},    {0, 0, 270},
                                    {-0.0f, 0, 45}, {0, -0.0f, -135}, {0, 0, 1e-30f}, {0, 0, 1e7f}};
    // Just over three turns each way, each angle tried with both signs of zero about x.
    for (float degrees = -1085.0f; degrees <= 1085.0f; degrees += 0.29f) {
        turns.push_back({0.0f, 0.0f, degrees});
        turns.push_back({-0.0f, 0.0f, degrees});
    }
    for (const glm::vec3& turn : turns) {
        SCOPED_TRACE(::testing::Message() << turn.x << "," << turn.y << "," << turn.z);
        const glm::quat expected = general(turn);
        const glm::quat built = QuaternionFromEuler(turn);
        // Compares all four parts, so the negated quaternion fails too, although it stands for the
        // same rotation.
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(bits(built[part]), bits(expected[part])) << "part " << part;
        }
    }
}

TEST_F(Transforms, TheVersionChangesWhenAnAncestorMoves) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    const uint64_t before = child->GetTransform().Version();
    // Only the parent is written to, so the child's version has to take in changes further up the
    // chain. It must grow, not merely differ.
    parent->GetTransform().SetPosition({1, 2, 3});
    EXPECT_GT(child->GetTransform().Version(), before);
}

}  // namespace
}  // namespace engine::testing
