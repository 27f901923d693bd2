/*
 * Checks how a transform combines with its ancestors and what changes when the hierarchy does.
 * Objects come from GameObject::Create, some of them under a parent transform, and are then moved,
 * turned, reordered or reparented before their world and local values are read back. Where
 * callbacks matter, a Probe component writes "<name>.<event>" lines into a shared journal, which
 * is cleared after set-up so that only the step under test is left in it.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/math/Vectors.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Compares each axis with an absolute tolerance, because rotated and scaled results carry float
// rounding. A failure is reported at these lines, not at the caller's.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C", parent)->transform();
    parent->SetPosition({100, 50, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    child->SetLocalPosition({10, 0, 0});
    ExpectNear(child->position(), {100, 70, 0});  // (10,0) scaled to 20, turned 90° to (0,20)
    ExpectNear(child->lossyScale(), {2, 2, 1});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    // The world setter has to undo the parent's pose: the target is the parent's own position, so
    // the local position is zero whatever the rotation and scale.
    child->SetPosition({100, 50, 0});
    ExpectNear(child->localPosition(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    a->SetPosition({10, 10, 0});
    b->SetPosition({5, 5, 0});
    b->SetParent(a);
    ExpectNear(b->position(), {5, 5, 0});
    ExpectNear(b->localPosition(), {-5, -5, 0});
    // With false the local (-5,-5) is kept and, without a parent, becomes the world position, so
    // the object jumps there from (5,5).
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-5, -5, 0});
}

TEST_F(TransformTest, SiblingOrderAndPathFind) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* x = GameObject::Create("X", root)->transform();
    Transform* y = GameObject::Create("Y", root)->transform();
    GameObject::Create("Deep", y);
    EXPECT_EQ(root->GetChild(1), y);
    x->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), y);
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    y->SetSiblingIndex(5);  // clamped
    EXPECT_EQ(root->GetChild(1), y);
    EXPECT_EQ(root->Find("Y/Deep")->gameObject()->name(), "Deep");
    EXPECT_EQ(root->Find("Y/Nope"), nullptr);
    EXPECT_TRUE(root->Find("Y/Deep")->IsChildOf(root));
}

TEST_F(TransformTest, CycleIsRefusedAndParentChangeIsAnnounced) {
    LogCapture log;
    auto journal = std::make_shared<Journal>();
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    b->gameObject()->AddComponent<Probe>(journal, "b");
    journal->clear();
    // B is already a child of A, so this would close a loop. The refusal leaves A a root and
    // writes nothing to the journal.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
    Transform* c = GameObject::Create("C")->transform();
    b->SetParent(c);
    EXPECT_THAT(*journal, ElementsAre("b.ParentChanged"));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    auto journal = std::make_shared<Journal>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<Probe>(journal, "i");
    journal->clear();
    item->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    // The probe is disabled before it hears of its new parent; the order is part of the check.
    EXPECT_THAT(*journal, ElementsAre("i.OnDisable", "i.ParentChanged"));
}

}  // namespace
}  // namespace engine::testing
