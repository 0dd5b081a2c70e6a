/*
 * Checks on engine handles and lookups, each run inside the fixture's engine. Handles are tested
 * across the gap between Destroy, which marks, and the end of the frame, when the object goes and
 * its slot becomes free for another. The query tests build small hierarchies and ask for objects
 * by tag or name and for components up and down the tree, with activity deciding what is found.
 * Out-of-range layers are checked through captured log lines.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"

namespace engine::testing {
namespace {

class Other : public Component {};

class HandlesAndQueries : public CoreTest {};

TEST_F(HandlesAndQueries, AHandleTestsAsNoneOnceItsObjectIsGone) {
    Probe* probe = MakeProbe("p");
    ObjectRef object(&probe->GetGameObject());
    Ref<Probe> component(probe);
    // Converted from the derived handle, so validity has to survive the upcast and end together
    // with the other two.
    Ref<Component> asBase = component;
    Destroy(object.Get());
    EXPECT_TRUE(object.IsValid()) << "valid until the end of the frame";
    Frames(1);
    EXPECT_FALSE(object.IsValid());
    EXPECT_FALSE(component.IsValid());
    EXPECT_FALSE(asBase.IsValid());
    EXPECT_THROW((void)object->Name(), std::logic_error);
}

TEST_F(HandlesAndQueries, AReusedSlotNeverAnswersToAnOldHandle) {
    ObjectRef old(GameObject::Create("old"));
    // Read while the object is alive, to be compared with the SlotIndex of later objects.
    const uint32_t slot = old.RawIndex();
    Destroy(old.Get());
    Frames(1);
    // Make objects until the slot is reused.
    GameObject* reused = nullptr;
    // Stops at the first match. If 64 objects bring none, `reused` stays null and the ASSERT below
    // ends the test before the pointer goes into a handle.
    for (int i = 0; i < 64 && reused == nullptr; ++i) {
        GameObject* made = GameObject::Create("new");
        if (made->SlotIndex() == slot) {
            reused = made;
        }
    }
    ASSERT_NE(reused, nullptr);
    EXPECT_FALSE(old.IsValid());
    // Both handles name the same slot here, so an index comparison alone would call them equal.
    EXPECT_NE(old, ObjectRef(reused));
}

TEST_F(HandlesAndQueries, FindByTagSeesActiveObjectsInCreationOrder) {
    GameObject* first = GameObject::Create("first");
    GameObject* hidden = GameObject::Create("hidden");
    GameObject* second = GameObject::Create("second");
    GameObject* untagged = GameObject::Create("untagged");
    // Tagged in the order second, first, hidden but created as first, hidden, second, so a result
    // in tagging order would fail the check.
    for (GameObject* object : {second, first, hidden}) {
        object->SetTag("Player");
    }
    hidden->SetActive(false);
    (void)untagged;
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first, second}));
    EXPECT_EQ(GameObject::FindWithTag("Player"), first);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("second"), second);
    Destroy(first);
    EXPECT_EQ(GameObject::FindWithTag("Player"), second) << "an object being destroyed is not found";
}

TEST_F(HandlesAndQueries, GetComponentOnSelfChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    Other* onLeaf = leaf->AddComponent<Other>();
    Other* onRoot = root->AddComponent<Other>();

    EXPECT_EQ(root->GetComponent<Other>(), onRoot);
    EXPECT_EQ(middle->GetComponent<Other>(), nullptr);
    // middle has no Other of its own, so the search goes down to leaf.
    EXPECT_EQ(middle->GetComponentInChildren<Other>(), onLeaf);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), onRoot) << "self first";
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), onLeaf);
    EXPECT_EQ(middle->GetComponentInParent<Other>(), onRoot);
    EXPECT_EQ(root->GetComponentsInChildren<Other>(), (std::vector<Other*>{onRoot, onLeaf}));

    leaf->SetActive(false);
    EXPECT_EQ(middle->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Other>(true), onLeaf);
    // With `true` the inactive leaf counts, giving onRoot and onLeaf; without it only onRoot is
    // left.
    EXPECT_EQ(root->GetComponentsInChildren<Other>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Other>().size(), 1u);
}

TEST_F(HandlesAndQueries, ALayerOutsideTheRangeIsRefusedAndLogged) {
    LogCapture log;
    GameObject* object = GameObject::Create("o");
    object->SetLayer(9);
    // 32 and -1 lie just past either end of the range. Each adds one log line and leaves the 9 in
    // place.
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->Layer(), 9);
    EXPECT_EQ(log.Count("outside 0-31"), 2);
}

}  // namespace
}  // namespace engine::testing
