#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Systems.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class PhysicsTest : public EngineTest {
protected:
    // A static floor whose top edge is at y = 0.
    BoxCollider2D* Floor(float width = 2000) {
        GameObject* go = GameObject::Create("Floor");
        go->transform()->SetPosition(Vector3(0, -50, 0));
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(Vector2(width, 100));
        return c;
    }
    Rigidbody2D* Box(Vector2 at, float side = 80, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Box", parent);
        go->transform()->SetPosition(Vector3(at.x, at.y, 0));
        go->AddComponent<BoxCollider2D>()->SetSize(Vector2(side, side));
        return go->AddComponent<Rigidbody2D>();
    }
    static Vector2 Pos(const Rigidbody2D* rb) {
        const Vector3 p = rb->transform()->position();
        return Vector2(p.x, p.y);
    }
    // Frames of 1/60 s for the given seconds (physics owes 0.02 s steps).
    static void Run(float seconds) { Engine::RunFrames(static_cast<int>(seconds * 60)); }
};

// How it is used: a box falls onto a floor and comes to rest on it.
TEST_F(PhysicsTest, BoxFallsOntoTheFloorAndRests) {
    BoxCollider2D* floor = Floor();
    Rigidbody2D* box = Box({0, 500});
    Run(0.2f);
    EXPECT_LT(Pos(box).y, 500.f);
    EXPECT_LT(box->velocity().y, -100.f);
    Run(3);
    EXPECT_NEAR(Pos(box).y, 40.f, 1.5f);  // half its side above the floor's top
    EXPECT_NEAR(box->velocity().y, 0.f, 1.f);
    EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->IsTouching(*floor));
    EXPECT_NEAR(Physics2D::FindWorld(SceneManager::GetActiveScene())->stepCount(), 160,
                1);  // 3.2 s / 0.02
}

// A one-way floor: what falls on it from above lands and its body goes to sleep; what
// rises from below passes through and lands on it on the way down.
TEST_F(PhysicsTest, AOneWayFloorCarriesWhatFallsOnItAndLetsThroughWhatRises) {
    struct Case {
        const char* name;
        Vector2 start;
        float upwards;  // starting speed
    };
    for (const Case& c :
         {Case{"dropped from above", {0, 300}, 0}, Case{"thrown up from below", {0, -200}, 1500}}) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* floor = Floor();
        floor->SetOneWay(true);
        Rigidbody2D* box = Box(c.start);
        box->SetVelocity({0, c.upwards});
        bool abovePassed = c.upwards == 0;
        for (int i = 0; i < 4 * 60; ++i) {
            Engine::RunFrames(1);
            abovePassed = abovePassed || Pos(box).y > 40;
        }
        EXPECT_TRUE(abovePassed) << "it never rose through the floor";
        EXPECT_NEAR(Pos(box).y, 40.f, 1.5f);  // lying on the floor's top
        EXPECT_FALSE(box->IsAwake());         // and asleep
        EXPECT_FALSE(Physics2D::AnyAwake());
        Destroy(box->gameObject());
        Destroy(floor->gameObject());
        Engine::RunFrames(1);
    }
}

TEST_F(PhysicsTest, FrozenConstraintsHold) {
    Physics2D::SetGravity(Vector2(0, -981));
    Rigidbody2D* freeX = Box({-300, 500});
    freeX->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    freeX->SetVelocity(Vector2(300, 0));
    Rigidbody2D* freeY = Box({0, 500});
    freeY->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    freeY->SetVelocity(Vector2(300, 0));
    Rigidbody2D* noTurn = Box({300, 500});
    noTurn->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    noTurn->SetAngularVelocity(180);
    Rigidbody2D* all = Box({600, 500});
    all->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    all->SetVelocity(Vector2(100, 100));
    all->AddTorque(50, ForceMode2D::Impulse);
    Run(1);
    EXPECT_EQ(Pos(freeX).x, -300.f);
    EXPECT_LT(Pos(freeX).y, 100.f);
    EXPECT_EQ(Pos(freeY).y, 500.f);
    EXPECT_GT(Pos(freeY).x, 250.f);
    EXPECT_EQ(noTurn->rotation(), 0.f);
    EXPECT_LT(Pos(noTurn).y, 100.f);
    EXPECT_EQ(Pos(all), Vector2(600, 500));
    EXPECT_EQ(all->rotation(), 0.f);
}

// A letter picked up: frozen, carried by its transform, then thrown on release.
TEST_F(PhysicsTest, FrozenBodyFollowsItsTransformAndIsThrownOnRelease) {
    Floor();
    Rigidbody2D* letter = Box({0, 40});
    Run(0.5f);
    const RigidbodyConstraints2D saved = letter->constraints();
    letter->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    for (int i = 1; i <= 30; ++i) {
        letter->transform()->SetPosition(Vector3(10.f * i, 300, 0));
        Engine::Step();
        ASSERT_EQ(Pos(letter), Vector2(10.f * i, 300)) << i;
    }
    letter->SetConstraints(saved);
    letter->SetVelocity(Vector2(600, 0));
    Run(0.25f);
    EXPECT_GT(Pos(letter).x, 400.f);
    EXPECT_LT(Pos(letter).y, 300.f);
}

TEST_F(PhysicsTest, VelocityTorqueKinematicAndCodeMoves) {
    Rigidbody2D* box = Box({0, 0});
    box->SetGravityScale(0);
    box->SetVelocity(Vector2(100, -50));
    Run(1);
    EXPECT_NEAR(Pos(box).x, 100.f, 2.5f);  // one 0.02 s step either way
    EXPECT_NEAR(Pos(box).y, -50.f, 1.5f);

    // Code moves the transform: the body jumps there and carries on.
    box->transform()->SetPosition(Vector3(1000, 1000, 7));
    Run(0.5f);
    EXPECT_NEAR(Pos(box).x, 1050.f, 2.5f);
    EXPECT_EQ(box->transform()->position().z, 7.f);

    // A broken position from code is refused, once, and the body carries on.
    {
        LogCapture log;
        box->transform()->SetPosition(Vector3(std::nanf(""), 0, 7));
        Run(0.1f);
        EXPECT_EQ(log.Count("transform is not finite"), 1);
        EXPECT_NEAR(Pos(box).x, 1060.f, 2.5f);
    }

    Rigidbody2D* spun = Box({0, 300});
    spun->SetGravityScale(0);
    spun->SetAngularDrag(0);
    spun->AddTorque(1000, ForceMode2D::Impulse);  // kg·unit²/s on an 80-unit box of 1 kg
    Run(0.1f);
    // I = m (w² + h²) / 12 = 1066.7 kg·unit²: ω = 0.9375 rad/s = 53.7°/s
    EXPECT_NEAR(spun->angularVelocity(), 53.7f, 0.5f);
    EXPECT_NE(spun->transform()->eulerAngles().z, 0.f);

    Rigidbody2D* kinematic = Box({0, -300});
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity(Vector2(0, 20));
    Run(1);
    EXPECT_NEAR(Pos(kinematic).y, -280.f, 0.5f);  // gravity does not pull it
}

// What one 0.02 s step does to a body at rest: mass divides forces and impulses, a force
// acts over the step, an impulse at once, drag damps, the gravity scale scales gravity, and
// only dynamic bodies are pushed. I = m (w² + h²) / 12 = 1066.7 kg·unit² for 1 kg, 80 units.
TEST_F(PhysicsTest, MassDragGravityScaleAndForceModesInOneStep) {
    struct Case {
        const char* what;
        RigidbodyType2D type;
        float mass, drag, gravityScale;
        float resizeTo;  // 0: keep the 80-unit collider
        std::function<void(Rigidbody2D&)> act;
        Vector2 velocity;       // units/s after the step
        float angularVelocity;  // °/s after the step
    };
    const float deg = 180.f / 3.14159265f;
    const std::vector<Case> cases = {
        {"force on 1 kg",
         RigidbodyType2D::Dynamic,
         1,
         0,
         0,
         0,
         [](Rigidbody2D& b) { b.AddForce(Vector2(1000, 0)); },
         {20, 0},
         0},
        {"force on 2 kg",
         RigidbodyType2D::Dynamic,
         2,
         0,
         0,
         0,
         [](Rigidbody2D& b) { b.AddForce(Vector2(1000, 0)); },
         {10, 0},
         0},
        {"impulse on 4 kg",
         RigidbodyType2D::Dynamic,
         4,
         0,
         0,
         0,
         [](Rigidbody2D& b) { b.AddForce(Vector2(0, 100), ForceMode2D::Impulse); },
         {0, 25},
         0},
        {"mass survives a resize",
         RigidbodyType2D::Dynamic,
         2,
         0,
         0,
         160,
         [](Rigidbody2D& b) { b.AddForce(Vector2(100, 0), ForceMode2D::Impulse); },
         {50, 0},
         0},
        {"drag damps",
         RigidbodyType2D::Dynamic,
         1,
         5,
         0,
         0,
         [](Rigidbody2D& b) { b.SetVelocity(Vector2(100, 0)); },
         {100 / 1.1f, 0},
         0},
        {"gravity scale 2",
         RigidbodyType2D::Dynamic,
         1,
         0,
         2,
         0,
         [](Rigidbody2D&) {},
         {0, -981 * 2 * 0.02f},
         0},
        {"torque as a force",
         RigidbodyType2D::Dynamic,
         1,
         0,
         0,
         0,
         [](Rigidbody2D& b) { b.AddTorque(100000); },
         {0, 0},
         100000 / 1066.667f * 0.02f * deg},
        {"angular impulse on 2 kg",
         RigidbodyType2D::Dynamic,
         2,
         0,
         0,
         0,
         [](Rigidbody2D& b) { b.AddTorque(1000, ForceMode2D::Impulse); },
         {0, 0},
         1000 / 2133.333f * deg},
        {"static neither falls nor is pushed",
         RigidbodyType2D::Static,
         1,
         0,
         1,
         0,
         [](Rigidbody2D& b) { b.AddForce(Vector2(100, 0), ForceMode2D::Impulse); },
         {0, 0},
         0},
        {"kinematic ignores pushes",
         RigidbodyType2D::Kinematic,
         1,
         0,
         1,
         0,
         [](Rigidbody2D& b) {
             b.AddForce(Vector2(100, 0), ForceMode2D::Impulse);
             b.AddTorque(1000, ForceMode2D::Impulse);
         },
         {0, 0},
         0},
    };
    // One world, the bodies far apart: a single step serves every case.
    std::vector<Rigidbody2D*> bodies;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Rigidbody2D* b = Box({1000.f * static_cast<float>(i), 0});
        b->SetBodyType(c.type);
        b->SetMass(c.mass);
        b->SetDrag(c.drag);
        b->SetAngularDrag(0);
        b->SetGravityScale(c.gravityScale);
        if (c.resizeTo > 0)
            b->GetComponent<BoxCollider2D>()->SetSize(Vector2(c.resizeTo, c.resizeTo));
        c.act(*b);
        bodies.push_back(b);
    }
    auto world = Physics2D::FindWorld(SceneManager::GetActiveScene());
    ASSERT_TRUE(world);
    const int before = world->stepCount();
    while (world->stepCount() == before) Engine::Step();
    ASSERT_EQ(world->stepCount(), before + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].velocity.x, 0.01f);
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].velocity.y, 0.01f);
        EXPECT_NEAR(bodies[i]->angularVelocity(), cases[i].angularVelocity, 0.05f);
    }
}

TEST_F(PhysicsTest, ResizedColliderCollidesAtItsNewSizeAtOnce) {
    Floor();
    Rigidbody2D* box = Box({0, 200}, 10);
    Run(2);
    EXPECT_NEAR(Pos(box).y, 5.f, 2.f);
    box->GetComponent<BoxCollider2D>()->SetSize(Vector2(80, 80));
    Run(1);
    EXPECT_NEAR(Pos(box).y, 40.f, 2.f);  // pushed out of the floor to its new half height

    // The collider's size is in local units: a parent scale shrinks it.
    GameObject* parent = GameObject::Create("Half");
    parent->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1));
    Rigidbody2D* scaled = Box({500, 200}, 80, parent->transform());
    Run(2);
    EXPECT_NEAR(Pos(scaled).y, 20.f, 2.f);
}

TEST_F(PhysicsTest, ColliderOffsetPlacesTheBoxAndAChangeTakesEffectAtOnce) {
    Floor();
    Rigidbody2D* box = Box({0, 300});
    box->GetComponent<BoxCollider2D>()->SetOffset(Vector2(0, 40));  // the box sits above its object
    Run(2);
    EXPECT_NEAR(Pos(box).y, 0.f, 2.f);
    box->GetComponent<BoxCollider2D>()->SetOffset(Vector2(0, 0));
    Run(1);
    EXPECT_NEAR(Pos(box).y, 40.f, 2.f);  // pushed out of the floor
}

TEST_F(PhysicsTest, TriggersReportButDoNotCollide) {
    BoxCollider2D* floor = Floor();
    floor->SetIsTrigger(true);
    Rigidbody2D* box = Box({0, 100});
    std::vector<PhysicsWorld::ContactEvent> events;
    auto world = Physics2D::FindWorld(SceneManager::GetActiveScene());
    for (int i = 0; i < 60; ++i) {
        Engine::Step();
        for (const auto& e : world->contactEvents()) events.push_back(e);
    }
    EXPECT_LT(Pos(box).y, -200.f);  // fell through
    ASSERT_GE(events.size(), 2u);
    EXPECT_TRUE(events[0].trigger && events[0].began);
    EXPECT_TRUE(events[1].trigger && !events[1].began);  // and out again
}

TEST_F(PhysicsTest, DestroyingBodyOrColliderRemovesIt) {
    GameObject* floorGo = Floor()->gameObject();
    Rigidbody2D* box = Box({0, 100});
    Run(1.5f);
    ASSERT_NEAR(Pos(box).y, 40.f, 1.5f);
    Destroy(floorGo);
    Run(0.5f);
    EXPECT_LT(Pos(box).y, 0.f);  // the floor is gone

    // Without its body the collider stays as a static obstacle where it is.
    GameObject* boxGo = box->gameObject();
    Destroy(box);
    Engine::Step();
    const Vector2 stopped = Vector2(boxGo->transform()->position());
    Rigidbody2D* faller = Box({stopped.x, stopped.y + 200});
    Run(1.5f);
    EXPECT_NEAR(Pos(faller).y, stopped.y + 80, 2.5f);

    boxGo->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Run(0.5f);
    EXPECT_LT(Pos(faller).y, stopped.y);
}

TEST_F(PhysicsTest, InactiveOrUnsimulatedBodiesStandStill) {
    Rigidbody2D* box = Box({0, 500});
    Rigidbody2D* other = Box({300, 500});
    Run(0.5f);
    const Vector2 at = Pos(box);
    box->gameObject()->SetActive(false);
    other->SetSimulated(false);
    const Vector2 otherAt = Pos(other);
    Run(0.5f);
    EXPECT_EQ(Pos(box), at);
    EXPECT_EQ(Pos(other), otherAt);
    box->gameObject()->SetActive(true);
    other->SetSimulated(true);
    Run(0.2f);
    EXPECT_LT(Pos(box).y, at.y);
    EXPECT_LT(Pos(other).y, otherAt.y);
}

TEST_F(PhysicsTest, AreaEffectorPushesBodiesInside) {
    GameObject* windGo = GameObject::Create("Wind");
    auto* area = windGo->AddComponent<BoxCollider2D>();
    area->SetSize(Vector2(400, 400));
    area->SetIsTrigger(true);
    area->SetUsedByEffector(true);
    auto* wind = windGo->AddComponent<AreaEffector2D>();
    wind->forceAngle = 90;
    wind->forceMagnitude = 981;  // 1 kg against gravity: floats
    Rigidbody2D* inside = Box({0, 0});
    Rigidbody2D* outside = Box({1000, 0});
    Run(1);
    EXPECT_NEAR(Pos(inside).y, 0.f, 30.f);  // one step of gravity before the contact exists
    EXPECT_LT(Pos(outside).y, -400.f);
    wind->SetEnabled(false);
    Run(0.5f);
    EXPECT_LT(Pos(inside).y, -50.f);
}

// Letters burst at 5000 units/s with 10-unit colliders: none may tunnel out
// through a 20-unit wall or the floor, and the restored size still holds.
TEST_F(PhysicsTest, FastSmallBoxesDoNotTunnelThroughWalls) {
    Physics2D::SetGravity(Vector2(0, -20000));
    Floor(1000);
    for (float x : {-410.f, 410.f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition(Vector3(x, 1000, 0));
        wall->AddComponent<BoxCollider2D>()->SetSize(Vector2(20, 2000));
    }
    Random::InitState(3);
    std::vector<Rigidbody2D*> letters;
    for (int i = 0; i < 10; ++i) {
        Rigidbody2D* b = Box({-200.f + 40 * i, 50}, 10);
        b->SetVelocity(Vector2(Random::Range(-5000.f, 5000.f), 5000));
        letters.push_back(b);
    }
    Run(1);
    for (auto* b : letters) b->GetComponent<BoxCollider2D>()->SetSize(Vector2(80, 80));
    Run(3);
    for (auto* b : letters) {
        EXPECT_LT(std::abs(Pos(b).x), 400.f) << b->name();
        EXPECT_GT(Pos(b).y, 0.f) << b->name();
    }
}

TEST_F(PhysicsTest, EachSceneHasItsOwnWorldWhichGoesWithIt) {
    SceneManager::Register(0, "Drop", [this](Scene&) {
        Floor();
        Box({0, 300});
    });
    SceneManager::LoadScene(0);
    SceneManager::ApplyPendingLoad();
    Run(0.5f);
    std::weak_ptr<PhysicsWorld> first = Physics2D::FindWorld(SceneManager::GetActiveScene());
    ASSERT_FALSE(first.expired());
    SceneManager::LoadScene(0);
    Engine::Step();  // the load happens at the end of this frame
    auto second = Physics2D::FindWorld(SceneManager::GetActiveScene());
    EXPECT_TRUE(first.expired());  // its bodies went with their scene, and so did it
    ASSERT_TRUE(second);
    Run(0.5f);
    EXPECT_GT(second->stepCount(), 20);
}

// Same seed, same scene, same frames: the same positions to the bit.
TEST_F(PhysicsTest, TwoRunsWithTheSameSeedAgree) {
    auto run = [this] {
        Random::InitState(1234);
        Floor(600);
        for (float x : {-250.f, 250.f}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->transform()->SetPosition(Vector3(x, 300, 0));
            wall->AddComponent<BoxCollider2D>()->SetSize(Vector2(20, 700));
        }
        std::vector<Rigidbody2D*> boxes;
        for (int i = 0; i < 12; ++i) {
            Rigidbody2D* b = Box({Random::Range(-150.f, 150.f), Random::Range(100.f, 600.f)}, 40);
            b->SetVelocity(Vector2(Random::Range(-500.f, 500.f), Random::Range(-500.f, 500.f)));
            boxes.push_back(b);
        }
        Run(3);
        std::vector<Vector3> out;
        for (auto* b : boxes) out.push_back(Vector3(Pos(b), b->rotation()));
        return out;
    };
    const auto first = run();
    ProcessState::ResetAll();
    Systems::Install();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace engine
