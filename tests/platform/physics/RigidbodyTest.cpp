/*
 * Checks how bodies take impulses, fall, come to rest and are found from a hit. The impulse test
 * reads velocities straight after each call without ticking. The falling tests tick the
 * application and watch positions until the bodies sleep, and the last test follows a ray hit on a
 * child object up to the body on its parent.
 */
#include "PhysicsTestSupport.h"

#include <glm/geometric.hpp>

namespace PhysicsTests {

namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    // Gravity is off and no collider is added, so a body's velocity comes from the impulses alone.
    Rigidbody* Body(const std::string& name, glm::vec3 position, float mass = 1.0f)
    {
        auto* body = Place(name, position)->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        return body;
    }
};

} // namespace

TEST_F(RigidbodyTest, ExplosionPushesAwayFromTheCentreFallingOffWithDistance)
{
    const glm::vec3 center{1, 0, 1};
    struct Case {
        const char* name;
        glm::vec3 position;
        float mass;
        glm::vec3 velocity;  // strength 10, radius 4
    };
    // The push falls off linearly to zero at the radius and is divided by the mass. At distance 1
    // of 4 it is 10 * (1 - 0.25) = 7.5; at distance 2 with mass 2 it is 10 * 0.5 / 2 = 2.5. At the
    // centre there is no direction to push in, so the body goes straight up with full strength.
    const Case cases[] = {
        {"quarter way out along +x", {2, 0, 1}, 1, {7.5f, 0, 0}},
        {"half way out, diagonal", {1, 1.41421356f, 2.41421356f}, 1, {0, 5 * 0.70710678f, 5 * 0.70710678f}},
        {"half way, twice the mass", {1, 0, -1}, 2, {0, 0, -2.5f}},
        {"at the centre: straight up", {1, 0, 1}, 1, {0, 10, 0}},
        {"on the rim: nothing", {5, 0, 1}, 1, {0, 0, 0}},
        {"outside: nothing", {1, 0, 9}, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Body(c.name, c.position, c.mass);
        body->AddExplosionImpulse(10.0f, center, 4.0f);
        EXPECT_NEAR(body->Velocity().x, c.velocity.x, 1e-4f) << c.name;
        EXPECT_NEAR(body->Velocity().y, c.velocity.y, 1e-4f) << c.name;
        EXPECT_NEAR(body->Velocity().z, c.velocity.z, 1e-4f) << c.name;
    }
    // A kinematic body and a zero radius take nothing.
    Rigidbody* held = Body("Held", {2, 0, 1});
    held->SetKinematic(true);
    held->AddExplosionImpulse(10.0f, center, 4.0f);
    held->AddImpulseAtPosition({5, 0, 0}, {2, 0, 1});
    EXPECT_EQ(held->Velocity(), glm::vec3(0.0f));
    Rigidbody* loose = Body("Loose", {2, 0, 1});
    loose->AddExplosionImpulse(10.0f, center, 0.0f);
    EXPECT_EQ(loose->Velocity(), glm::vec3(0.0f));
    // Impulses add up, scaled by the mass.
    Rigidbody* heavy = Body("Heavy", {0, 0, 0}, 4.0f);
    // With mass 4, the impulses of 8 and -4 become velocities of 2 and -1. The first acts one unit
    // above the body, which must not alter its linear velocity.
    heavy->AddImpulseAtPosition({8, 0, 0}, {0, 1, 0});
    heavy->AddImpulse({0, 0, -4});
    EXPECT_EQ(heavy->Velocity(), glm::vec3(2, 0, -1));
    // A negative mass is refused: the old value stays and one warning is logged.
    heavy->SetMass(-1.0f);
    EXPECT_EQ(heavy->Mass(), 4.0f);
    EXPECT_EQ(log.Count(LogType::Warning, {"mass"}), 1);
}

TEST_F(RigidbodyTest, FallsUnderGravityUntilItRestsOnTheGround)
{
    // One unit thick and centred at -0.5, so its top is at y = 0.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, "Ground");
    // A ball whose own body and ragdoll neighbours must not hold it up.
    Rigidbody* ball = Place("Ball", {0, 5, 0})->AddComponent<Rigidbody>();
    ball->GetGameObject()->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // Placed right in the ball's path. It has a body of its own, and the ball has to fall through
    // its box.
    Rigidbody* other = Place("Other", {0, 3, 0})->AddComponent<Rigidbody>();
    other->SetUseGravity(false);
    other->GetGameObject()->AddComponent<BoxCollider>();
    ball->AddImpulse({3, 0, 0});

    float lastY = 5.0f;
    int frames = 0;
    // The limit of 120 frames ends the loop for a ball that never settles, and the assertion after
    // it then fails.
    while (!ball->IsSleeping() && frames < 120) {
        app->Tick();
        ++frames;
        const float y = ball->GetTransform()->Position().y;
        EXPECT_LE(y, lastY) << frames;
        lastY = y;
    }
    ASSERT_TRUE(ball->IsSleeping());
    // About sqrt(2 * 4.5 / 9.81) s of falling, at 30 frames a second.
    EXPECT_NEAR(frames, 29, 2);
    // The ball's centre rests one radius above the ground.
    EXPECT_FLOAT_EQ(ball->GetTransform()->Position().y, 0.5f);
    // The sideways speed of 3 is kept during the whole fall, with no drag, and counts for every
    // frame up to the landing.
    EXPECT_NEAR(ball->GetTransform()->Position().x, 3.0f * frames / 30.0f, 1e-3f);
    EXPECT_EQ(ball->Velocity(), glm::vec3(0.0f));
    // The weightless one stays where it is; once asleep the ball stays put.
    EXPECT_EQ(other->GetTransform()->Position(), glm::vec3(0, 3, 0));
    app->Tick();
    EXPECT_FLOAT_EQ(ball->GetTransform()->Position().y, 0.5f);

    // A push wakes it; a kinematic body never falls.
    ball->AddImpulse({0, 2, 0});
    EXPECT_FALSE(ball->IsSleeping());
    app->Tick();
    EXPECT_GT(ball->GetTransform()->Position().y, 0.5f);
    // Set while the ball is still moving upwards, so it must stop in mid-air.
    ball->SetKinematic(true);
    const glm::vec3 held = ball->GetTransform()->Position();
    for (int i = 0; i < 5; ++i) app->Tick();
    EXPECT_EQ(ball->GetTransform()->Position(), held);
}

// Both the hips and the arm have a body, and the arm is also a child of the hips. The arm must not
// get the parent's movement on top of its own fall.
TEST_F(RigidbodyTest, BonesOfARagdollFallByTheirOwnVelocity)
{
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, "Ground");
    Rigidbody* hips = Place("Hips", {0, 5, 0})->AddComponent<Rigidbody>();
    hips->GetGameObject()->AddComponent<SphereCollider>();
    GameObject* arm = hips->GetGameObject()->CreateChild("Arm");
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    arm->AddComponent<SphereCollider>();
    Rigidbody* armBody = arm->AddComponent<Rigidbody>();
    // Up to 60 frames, about twice what the drop of 4.5 needs, and it ends early once both are
    // asleep.
    for (int i = 0; i < 60 && !(hips->IsSleeping() && armBody->IsSleeping()); ++i) {
        app->Tick();
        // Carried by the hips as well as falling itself, the arm would pull ahead.
        EXPECT_FLOAT_EQ(arm->GetTransform().Position().y, hips->GetTransform()->Position().y) << i;
    }
    EXPECT_TRUE(hips->IsSleeping() && armBody->IsSleeping());
    // No radius was set, so this resting height relies on the sphere's default of 0.5.
    EXPECT_FLOAT_EQ(arm->GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(arm->GetTransform().Position().x, 1.0f);
}

TEST_F(RigidbodyTest, HitLeadsToItsBodyThroughParents)
{
    Rigidbody* body = Place("Unit", {0, 0, 5})->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    GameObject* bone = body->GetGameObject()->CreateChild("Bone");
    bone->AddComponent<SphereCollider>();
    Box("Wall", {0, 0, 9});
    RaycastHit hits[2];
    // The array holds two hits and both are read below, so the count is asserted first. The nearer
    // bone has to come before the wall.
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray{{0, 0, 0}, {0, 0, 1}}, hits), 2);
    EXPECT_EQ(hits[0].Object(), bone);
    EXPECT_EQ(hits[0].Object()->Parent(), body->GetGameObject());
    // The bone has no body, so the lookup climbs to its parent; the wall has none anywhere above
    // it and gives null.
    EXPECT_EQ(hits[0].GetRigidbody(), body);
    EXPECT_EQ(hits[1].GetRigidbody(), nullptr);
}

} // namespace PhysicsTests
