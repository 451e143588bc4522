/*
 * Checks Transform's angle conversions, its mapping of points and directions through parents, and
 * how cached world values follow a change higher up. The two TransformEuler tests call static
 * conversions and need no scene; the others build small hierarchies in the scene that
 * TransformFixture supplies. Expected values are exact hand results for axes where a yaw of 90
 * turns +Z to +X and +X to -Z. The order of reads and writes matters in the hierarchy tests: a
 * read can fill a cache, and the write after it must not leave the old value in use.
 */
#include "SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace Brasswick::Engine;

namespace {

// Tolerance for positions and unit directions. Euler angles are in degrees and are compared with
// the looser 1e-2f.
constexpr float kEps = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = kEps)
{
    // EXPECT_NEAR does not stop the test, so each wrong axis is reported. A NaN component fails
    // too, since no comparison with it holds.
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TransformFixture : public ::testing::Test {
protected:
    // Must stay above scene: members are initialised in declaration order, and scene is obtained
    // through app. GoogleTest builds a new fixture for each test, so no objects carry over.
    Application app{SceneTests::ContentDir()};
    Scene* scene = app.Scenes().CreateScene("Math");
};

TEST(TransformEuler, AnglesRotateAsZThenXThenY)
{
    struct Case {
        glm::vec3 euler;
        glm::vec3 in;
        glm::vec3 out;
    };
    // In the Z before Y row, +X rolls to +Y and the yaw leaves it there; yaw first would give (0,
    // 0, -1).
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},     // yaw right: forward turns to +X
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},    // pitch down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},     // roll
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},   // X before Y: would be (0, 1, 0) the other way round
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},    // Z before Y
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.euler.x << "," << test.euler.y << "," << test.euler.z);
        ExpectNear(Transform::EulerToQuat(test.euler) * test.in, test.out);
    }
}

TEST(TransformEuler, QuaternionRoundTripGivesAnglesInZeroTo360)
{
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Angles come back as their equal in 0 to 360, so -30 returns as 330. At a pitch of 90 or 270,
    // yaw and roll turn about the same axis and cannot be told apart, so those rows use zero roll
    // to have one expected answer.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 200, 350}, {10, 200, 350}},
        {{90, 30, 0}, {90, 30, 0}},    // gimbal lock: all the turn goes into yaw
        {{270, 45, 0}, {270, 45, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.in.x << "," << test.in.y << "," << test.in.z);
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(test.in));
        ExpectNear(back, test.out, 1e-2f);
        // Same rotation either way.
        glm::quat a = Transform::EulerToQuat(test.in);
        glm::quat b = Transform::EulerToQuat(back);
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    }
}

TEST_F(TransformFixture, PointsRoundTripThroughAScaledRotatedHierarchy)
{
    GameObject* parent = scene->CreateGameObject("Parent");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* child = parent->CreateChild("Child");
    child->GetTransform().SetLocalPosition({0, 0, 5});
    child->GetTransform().SetLocalEulerAngles({0, 0, 90});

    Transform& t = child->GetTransform();
    // The parent scales (0, 0, 5) to (0, 0, 10), yaws it to (10, 0, 0), then adds (1, 2, 3).
    ExpectNear(t.Position(), {11, 2, 3});
    ExpectNear(t.EulerAngles(), {0, 90, 90}, 1e-2f);
    ExpectNear(t.LossyScale(), {2, 2, 2});
    // The result has length 1 although the lossy scale is 2: directions are rotated but not
    // scaled.
    ExpectNear(t.TransformDirection({1, 0, 0}), {0, 1, 0});
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3, 7, 2.5f}, {100, -50, 0.25f}};
    for (const glm::vec3& p : points) {
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p, 1e-3f);
        ExpectNear(t.TransformPoint(t.InverseTransformPoint(p)), p, 1e-3f);
    }

    // The cached world matrix follows a parent that moves after it was read.
    parent->GetTransform().SetPosition({0, 0, 0});
    ExpectNear(t.Position(), {10, 0, 0});
    t.SetPosition({4, 4, 4});
    ExpectNear(t.Position(), {4, 4, 4});
    // Undoing the parent's yaw takes (4, 4, 4) to (-4, 4, 4), and undoing its scale halves that.
    ExpectNear(t.LocalPosition(), {-2, 2, 2});
}

TEST_F(TransformFixture, LookAtPointsForwardAtTheTarget)
{
    GameObject* parent = scene->CreateGameObject("Parent");
    // The turned parent makes world and local rotation differ, so a LookAt that stored the world
    // rotation as the local one would be 45 degrees off.
    parent->GetTransform().SetEulerAngles({0, 45, 0});
    GameObject* eye = parent->CreateChild("Eye");
    Transform& t = eye->GetTransform();
    t.SetPosition({1, 0, 1});
    struct Case {
        glm::vec3 target;
    };
    // The last two targets lie straight above and below the eye, where forward is parallel to up
    // and no level right axis is defined by the two.
    const Case cases[] = {{{11, 0, 1}}, {{1, 0, -9}}, {{4, 5, 6}}, {{1, 10, 1}}, {{1, -3, 1}}};
    for (const Case& test : cases) {
        t.LookAt(test.target);
        glm::vec3 expected = glm::normalize(test.target - glm::vec3(1, 0, 1));
        ExpectNear(t.TransformDirection({0, 0, 1}), expected);
        // Right stays level when up is not along forward.
        if (std::abs(expected.y) < 0.99f) {
            EXPECT_NEAR(t.TransformDirection({1, 0, 0}).y, 0.0f, kEps);
            EXPECT_GT(t.TransformDirection({0, 1, 0}).y, 0.0f);
        }
    }
    t.LookAt({11, 0, 1});
    ExpectNear(t.EulerAngles(), {0, 90, 0}, 1e-2f);
    glm::quat before = t.Rotation();
    // The direction to its own position has zero length and cannot be normalised, so the rotation
    // has to stay as it was.
    t.LookAt(t.Position());
    EXPECT_NEAR(std::abs(glm::dot(before, t.Rotation())), 1.0f, 1e-6f) << "looking at itself changes nothing";
}

// The world rotation and the inverse matrix are kept too. Each cache must follow an ancestor
// that moves after it was read, also when only one of them was read below a parent whose
// other caches were never filled.
TEST_F(TransformFixture, KeptRotationsAndInversesFollowAnAncestorThatMoves)
{
    GameObject* root = scene->CreateGameObject("Root");
    GameObject* middle = root->CreateChild("Middle");
    GameObject* leaf = middle->CreateChild("Leaf");
    leaf->GetTransform().SetLocalPosition({0, 0, 1});
    Transform& t = leaf->GetTransform();

    ExpectNear(t.EulerAngles(), {0, 0, 0}, 1e-2f);  // only the rotations read
    root->GetTransform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.EulerAngles(), {0, 90, 0}, 1e-2f);
    ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0});

    ExpectNear(middle->GetTransform().InverseTransformPoint({1, 0, 0}), {0, 0, 1});  // only an inverse
    root->GetTransform().SetLocalPosition({5, 0, 0});
    // The root's new offset takes (6, 0, 0) back to (1, 0, 0), which the yaw maps to (0, 0, 1). An
    // inverse kept from before the move would give (0, 0, 6).
    ExpectNear(middle->GetTransform().InverseTransformPoint({6, 0, 0}), {0, 0, 1});
    t.SetPosition({5, 0, 3});
    ExpectNear(t.LocalPosition(), {-3, 0, 0});

    middle->GetTransform().SetLocalEulerAngles({0, -90, 0});
    // The middle's -90 cancels the root's 90. That leaves the leaf's parent with no world
    // rotation, so the 45 set next is both its world and its local yaw.
    ExpectNear(t.EulerAngles(), {0, 0, 0}, 1e-2f);
    t.SetRotation(Transform::EulerToQuat({0, 45, 0}));
    ExpectNear(t.EulerAngles(), {0, 45, 0}, 1e-2f);
    ExpectNear(t.LocalEulerAngles(), {0, 45, 0}, 1e-2f);

    // A move to another parent counts as a move.
    GameObject* other = scene->CreateGameObject("Other");
    other->GetTransform().SetLocalEulerAngles({0, 180, 0});
    t.SetParent(&other->GetTransform(), false);
    // Passing false keeps the local yaw of 45, which adds to the new parent's 180.
    ExpectNear(t.EulerAngles(), {0, 225, 0}, 1e-2f);
    ExpectNear(t.InverseTransformPoint(t.Position()), {0, 0, 0}, 1e-3f);
}

TEST_F(TransformFixture, ReparentingKeepsWorldOrLocalPose)
{
    GameObject* a = scene->CreateGameObject("A");
    a->GetTransform().SetPosition({10, 0, 0});
    a->GetTransform().SetEulerAngles({0, 90, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* b = scene->CreateGameObject("B");
    b->GetTransform().SetPosition({1, 2, 3});
    b->GetTransform().SetEulerAngles({0, 30, 0});

    b->GetTransform().SetParent(&a->GetTransform(), true);
    EXPECT_EQ(b->Parent(), a);
    ExpectNear(b->GetTransform().Position(), {1, 2, 3});
    ExpectNear(b->GetTransform().EulerAngles(), {0, 30, 0}, 1e-2f);
    // Keeping the world scale at 1 under a parent scaled by 2 needs a local scale of 0.5.
    ExpectNear(b->GetTransform().LossyScale(), {1, 1, 1});

    // Read before detaching, while it is still relative to A: (-1.5, 1, -4.5). Detaching with
    // false keeps these numbers, and without a parent they become the world position.
    glm::vec3 local = b->GetTransform().LocalPosition();
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(b->GetScene(), scene);
    ExpectNear(b->GetTransform().Position(), local);
}

} // namespace
