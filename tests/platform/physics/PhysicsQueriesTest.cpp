/*
 * Checks the static Physics queries against distances, points and normals worked out by hand for
 * five collider set-ups. The ray, mask and sweep tests go through a list, build one collider at a
 * time with the fixture's Build, query it and destroy its object at once, so a leftover shape
 * cannot answer for the next one. The overlap test instead puts one wall, ball and floor in place
 * and runs its rows against them. The last test keeps a single box and changes its position,
 * parent, size and active state between queries, which must show at once without a frame being
 * ticked.
 */
#include "PhysicsTestSupport.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace PhysicsTests {

namespace {

// TurnedBox uses the same collider type as Box but gets its extent from the transform's scale and
// rotation, so the two together cover the size set on the collider and the size that comes from
// the transform.
enum class Shape { Box, TurnedBox, Sphere, Plane, Mesh };

const char* ShapeName(Shape shape)
{
    switch (shape) {
    case Shape::Box: return "box";
    case Shape::TurnedBox: return "turned box";
    case Shape::Sphere: return "sphere";
    case Shape::Plane: return "plane";
    case Shape::Mesh: return "mesh";
    }
    // Reached only for a value outside the enum; it gives the function a result on that path too.
    return "?";
}

// Adds the shape builder and the obstacle mask to the shared fixture. Build keeps no record of
// what it made, so the caller has to destroy the returned collider's object before building the
// next shape in the same place.
class PhysicsQueriesTest : public PhysicsFixture {
protected:
    // Each shape on layer Obstacle2:
    //   box: 2 x 2 x 2 around (0, 0, 5), so its near face is z = 4;
    //   turned box: a unit box scaled (3, 1, 1) and turned 90 degrees about y at (0, 0, 5),
    //     so it runs from z = 3.5 to 6.5 and is 1 wide in x;
    //   sphere: radius 0.5 scaled 2 (radius 1) at (0, 0, 5);
    //   plane: 10 x 10 at height 1, facing up;
    //   mesh: the 2 x 2 square scaled 2 (so 4 x 4) at the origin, facing up.
    Collider* Build(Shape shape)
    {
        switch (shape) {
        case Shape::Box: return Box("Box", {0, 0, 5}, glm::vec3(2.0f), "Obstacle2");
        case Shape::TurnedBox: {
            BoxCollider* box = Box("Turned", {0, 0, 5}, glm::vec3(1.0f), "Obstacle2");
            // The scale works along the box's own x axis before the turn carries that axis onto z.
            // Half of 3 is 1.5, which puts the near face at 5 - 1.5 = 3.5. Were the turn applied
            // first, the long side would stay along x.
            box->GetTransform()->SetLocalScale({3, 1, 1});
            box->GetTransform()->SetEulerAngles({0, 90, 0});
            return box;
        }
        case Shape::Sphere: {
            SphereCollider* sphere = Sphere("Sphere", {0, 0, 5}, 0.5f, "Obstacle2");
            sphere->GetTransform()->SetLocalScale(glm::vec3(2.0f));
            return sphere;
        }
        // No size is set, so the rows that probe the edge at x = 5 rest on the collider's default
        // size.
        case Shape::Plane: return Place("Plane", {0, 1, 0}, "Obstacle2")->AddComponent<PlaneCollider>();
        case Shape::Mesh: {
            GameObject* object = Place("Mesh", {0, 0, 0}, "Obstacle2");
            // The vertices reach 1 from the middle, so the scale moves the edge to 2: a ray at x =
            // 1.5 hits and one at x = 2.1 misses.
            object->GetTransform().SetLocalScale(glm::vec3(2.0f));
            auto* collider = object->AddComponent<MeshCollider>();
            collider->SetSharedMesh(SquareMesh());
            return collider;
        }
        }
        return nullptr;
    }
    // Build uses just one of these four layers, so the ray rows also show that a mask of several
    // layers matches when a single one fits.
    int Obstacles() { return Physics::GetMask({"Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4"}); }
};

// Compares component by component, so a failure shows which axis is off and, through the label,
// which row it came from.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

} // namespace

// Sends each row's ray through Raycast and RaycastAll, and the rows that hit through Linecast as
// well, so the three have to agree on the same geometry.
TEST_F(PhysicsQueriesTest, RaysAndLinesAgainstEveryShape)
{
    const float inf = Physics::kInfinity;
    // The direction may have any length, while maxDistance and distance are in world units.
    // Distance and normal are placeholders in rows with hit set to false and are not compared
    // there.
    struct Case {
        const char* name;
        Shape shape;
        glm::vec3 origin, direction;
        float maxDistance;
        bool hit;
        float distance;
        glm::vec3 normal;
    };
    // For "sphere off centre" the ray runs 0.6 above the middle of a sphere of radius 1, so it
    // enters sqrt(1 - 0.36) = 0.8 before the centre: 5 - 0.8 = 4.2, with normal (0, 0.6, -0.8).
    // For "plane slanted" the ray drops 3 for every 5 travelled and has to fall from 4 to 1, which
    // takes 5. Solid shapes give no hit to a ray that starts inside them; the plane and the mesh
    // are hit from both sides, with the normal turned towards the ray's origin.
    const Case cases[] = {
        {"straight on", Shape::Box, {0, 0, 0}, {0, 0, 1}, inf, true, 4, {0, 0, -1}},
        {"unnormalised direction", Shape::Box, {0, 0, 0}, {0, 0, 7}, inf, true, 4, {0, 0, -1}},
        {"from the side", Shape::Box, {3, 0.5f, 5}, {-1, 0, 0}, inf, true, 2, {1, 0, 0}},
        {"too short", Shape::Box, {0, 0, 0}, {0, 0, 1}, 3.99f, false, 0, {}},
        {"exactly long enough", Shape::Box, {0, 0, 0}, {0, 0, 1}, 4.0f, true, 4, {0, 0, -1}},
        {"beside it", Shape::Box, {1.01f, 0, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"pointing away", Shape::Box, {0, 0, 0}, {0, 0, -1}, inf, false, 0, {}},
        {"starting inside", Shape::Box, {0, 0, 5}, {0, 0, 1}, inf, false, 0, {}},
        {"zero direction", Shape::Box, {0, 0, 0}, {0, 0, 0}, inf, false, 0, {}},
        {"turned: long side along z", Shape::TurnedBox, {0, 0, 0}, {0, 0, 1}, inf, true, 3.5f, {0, 0, -1}},
        {"turned: only 1 wide in x", Shape::TurnedBox, {0.6f, 0, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"turned: from the side", Shape::TurnedBox, {-4, 0, 6}, {1, 0, 0}, inf, true, 3.5f, {-1, 0, 0}},
        {"sphere centre line", Shape::Sphere, {0, 0, 0}, {0, 0, 1}, inf, true, 4, {0, 0, -1}},
        {"sphere off centre", Shape::Sphere, {0, 0.6f, 0}, {0, 0, 1}, inf, true, 4.2f, {0, 0.6f, -0.8f}},
        {"sphere missed", Shape::Sphere, {0, 1.01f, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"sphere from inside", Shape::Sphere, {0, 0, 5.5f}, {0, 0, 1}, inf, false, 0, {}},
        {"plane from above", Shape::Plane, {2, 5, 3}, {0, -1, 0}, inf, true, 4, {0, 1, 0}},
        {"plane from below", Shape::Plane, {2, -3, 3}, {0, 1, 0}, inf, true, 4, {0, -1, 0}},
        {"plane slanted", Shape::Plane, {0, 4, 0}, {0, -3, 4}, inf, true, 5, {0, 1, 0}},
        {"plane past its edge", Shape::Plane, {5.5f, 5, 0}, {0, -1, 0}, inf, false, 0, {}},
        {"plane edge-on", Shape::Plane, {-20, 1, 0}, {1, 0, 0}, inf, false, 0, {}},
        {"mesh from above", Shape::Mesh, {1.5f, 3, -1.5f}, {0, -1, 0}, inf, true, 3, {0, 1, 0}},
        {"mesh from below", Shape::Mesh, {-1.5f, -2, 1.5f}, {0, 1, 0}, inf, true, 2, {0, -1, 0}},
        {"mesh past its edge", Shape::Mesh, {2.1f, 3, 0}, {0, -1, 0}, inf, false, 0, {}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(ShapeName(c.shape)) + ": " + c.name;
        Collider* collider = Build(c.shape);
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray{c.origin, c.direction}, hit, c.maxDistance, Obstacles());
        // Stops the test on a mismatch, because the checks below read the hit and compare it with
        // numbers that mean something only in a row that hits.
        ASSERT_EQ(found, c.hit) << what;
        // A ray through a box or sphere crosses its surface twice, yet the collider must be listed
        // once.
        const std::vector<RaycastHit> all = Physics::RaycastAll(Ray{c.origin, c.direction}, c.maxDistance, Obstacles());
        EXPECT_EQ(all.size(), c.hit ? 1u : 0u) << what;
        if (found) {
            EXPECT_EQ(hit.collider, collider) << what;
            EXPECT_EQ(hit.Object(), collider->GetGameObject()) << what;
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << what;
            ExpectNear(hit.normal, c.normal, what);
            // The expected point uses the normalised direction, so in the row with direction (0,
            // 0, 7) a distance of 4 still means 4 units and not 28. The zero direction, which
            // cannot be normalised, stays out of this branch because its row expects no hit.
            ExpectNear(hit.point, c.origin + glm::normalize(c.direction) * c.distance, what);
            // The same segment as a line test: blocked up to the hit, clear short of it.
            const glm::vec3 along = glm::normalize(c.direction);
            RaycastHit line;
            // The end points lie 0.01 either side of the surface: for a hit at 4 the line runs to
            // 4.01 and must be blocked, then to 3.99 and must be clear.
            EXPECT_TRUE(Physics::Linecast(c.origin, c.origin + along * (c.distance + 0.01f), line, Obstacles())) << what;
            EXPECT_NEAR(line.distance, c.distance, 1e-4f) << what;
            EXPECT_FALSE(Physics::Linecast(c.origin, c.origin + along * (c.distance - 0.01f), Obstacles())) << what;
        }
        // Destroyed at once and not at the end of a frame, since no frame is ticked here and the
        // next row builds in the same space.
        GameObject::DestroyImmediate(collider->GetGameObject());
    }
    // Destroying the objects must also have taken their colliders out of the physics world.
    EXPECT_EQ(World().ColliderCount(), 0u);
}

// Keeps the ray on target throughout, so each miss can only come from the mask or the object's
// layer.
TEST_F(PhysicsQueriesTest, MasksLayersAndTheDefaultMask)
{
    // A ray that meets each shape, and masks that must or must not see it.
    const Ray toward[] = {{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}},
                          {{2, 5, 3}, {0, -1, 0}}, {{1, 3, 1}, {0, -1, 0}}};
    // Paired by index with the rays above: the first three shapes are met along z, the plane and
    // the mesh from above. Both lists and the loop's count of 5 have to change together.
    const Shape shapes[] = {Shape::Box, Shape::TurnedBox, Shape::Sphere, Shape::Plane, Shape::Mesh};
    for (int i = 0; i < 5; ++i) {
        Collider* collider = Build(shapes[i]);
        const char* name = ShapeName(shapes[i]);
        RaycastHit hit;
        // Called without distance or mask, so this shows that Obstacle2 is part of the default
        // mask.
        EXPECT_TRUE(Physics::Raycast(toward[i], hit)) << name << ": default mask";
        EXPECT_TRUE(Physics::Raycast(toward[i], hit, 100, Physics::GetMask({"Obstacle2"}))) << name;
        EXPECT_FALSE(Physics::Raycast(toward[i], hit, 100, Physics::GetMask({"Obstacle1", "Ground"}))) << name;
        EXPECT_FALSE(Physics::Raycast(toward[i], hit, 100, 0)) << name << ": empty mask";
        // An unknown name must add no bit to the mask, which makes it act like the empty mask in
        // the check before.
        EXPECT_FALSE(Physics::Raycast(toward[i], hit, 100, Physics::GetMask({"Missing"}))) << name << ": missing layer";
        // The layer is read at query time; "IgnoreRaycast" is out of the default mask only.
        collider->GetGameObject()->SetLayer(Physics::NameToLayer("IgnoreRaycast"));
        EXPECT_FALSE(Physics::Raycast(toward[i], hit)) << name;
        EXPECT_TRUE(Physics::Raycast(toward[i], hit, 100, Physics::kAllLayers)) << name;
        // Layer -1 has no bit in any mask, so even kAllLayers must pass over the object.
        collider->GetGameObject()->SetLayer(-1);
        EXPECT_FALSE(Physics::Raycast(toward[i], hit, 100, Physics::kAllLayers)) << name << ": layer -1";
        GameObject::DestroyImmediate(collider->GetGameObject());
    }
}

// Sweeps a ball along each row's ray. Unlike a ray that starts inside a box, a ball that already
// overlaps the shape at its start is a hit, at distance 0.
TEST_F(PhysicsQueriesTest, SphereSweepsAgainstEveryShape)
{
    // The distance is how far the ball's centre travels before contact, the point lies on the
    // shape's surface, and the normal runs from that point towards the ball's centre.
    struct Case {
        const char* name;
        Shape shape;
        glm::vec3 origin, direction;
        float radius, maxDistance;
        bool hit;
        float distance;
        glm::vec3 point, normal;
    };
    // A face is met one radius early: 4 - 0.5 = 3.5. In "plane from beyond its edge" the centre is
    // 0.8 outside the edge at x = 5, so a ball of radius 1 touches it with its centre sqrt(1 -
    // 0.64) = 0.6 above the plane. It has then come down from 5 to 1.6, a distance of 3.4, and the
    // normal is (0.8, 0.6, 0).
    const Case cases[] = {
        {"box face", Shape::Box, {0, 0, 0}, {0, 0, 1}, 0.5f, 10, true, 3.5f, {0, 0, 4}, {0, 0, -1}},
        // Past the side face by 0.3: the ball meets the edge x = 1 when (4 - z)^2 + 0.09 = 0.25.
        {"box edge", Shape::Box, {1.3f, 0, 0}, {0, 0, 1}, 0.5f, 10, true, 3.6f, {1, 0, 4}, {0.6f, 0, -0.8f}},
        {"box missed", Shape::Box, {1.51f, 0, 0}, {0, 0, 1}, 0.5f, 10, false, 0, {}, {}},
        {"box too short", Shape::Box, {0, 0, 0}, {0, 0, 1}, 0.5f, 3.4f, false, 0, {}, {}},
        {"box at start", Shape::Box, {0, 0, 3.8f}, {0, 0, 1}, 0.5f, 10, true, 0, {0, 0, 4}, {0, 0, -1}},
        {"turned box", Shape::TurnedBox, {0, 0, 0}, {0, 0, 1}, 0.25f, 10, true, 3.25f, {0, 0, 3.5f}, {0, 0, -1}},
        {"sphere", Shape::Sphere, {0, 0, 0}, {0, 0, 1}, 0.5f, 10, true, 3.5f, {0, 0, 4}, {0, 0, -1}},
        // The centres pass 1.49 apart: contact at z = 5 - sqrt(1.5^2 - 1.49^2).
        {"sphere grazed", Shape::Sphere, {1.49f, 0, 0}, {0, 0, 1}, 0.5f, 10, true, 4.82708f, {0.99333f, 0, 4.88472f},
         {0.99333f, 0, -0.11528f}},
        {"sphere missed", Shape::Sphere, {1.51f, 0, 0}, {0, 0, 1}, 0.5f, 10, false, 0, {}, {}},
        {"plane", Shape::Plane, {0, 5, 0}, {0, -1, 0}, 1, 10, true, 3, {0, 1, 0}, {0, 1, 0}},
        {"plane from beyond its edge", Shape::Plane, {5.8f, 5, 0}, {0, -1, 0}, 1, 10, true, 3.4f, {5, 1, 0},
         {0.8f, 0.6f, 0}},
        {"mesh", Shape::Mesh, {0.5f, 4, 0.5f}, {0, -1, 0}, 0.5f, 10, true, 3.5f, {0.5f, 0, 0.5f}, {0, 1, 0}},
        {"zero radius is a ray", Shape::Box, {0, 0, 0}, {0, 0, 1}, 0, 10, true, 4, {0, 0, 4}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(ShapeName(c.shape)) + ": " + c.name;
        Collider* collider = Build(c.shape);
        const std::vector<RaycastHit> hits =
            Physics::SphereCastAll(Ray{c.origin, c.direction}, c.radius, c.maxDistance, Physics::GetMask({"Obstacle2"}));
        // Has to stop the test on a wrong count, since hits[0] is read next and an empty result
        // has no such element.
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << what;
        if (c.hit) {
            EXPECT_EQ(hits[0].collider, collider) << what;
            EXPECT_NEAR(hits[0].distance, c.distance, 1e-3f) << what;
            ExpectNear(hits[0].point, c.point, what, 1e-3f);
            ExpectNear(hits[0].normal, c.normal, what, 1e-3f);
        }
        // The same sweep with a mask that leaves out Obstacle2 must find nothing, even where the
        // geometry touches.
        EXPECT_TRUE(Physics::SphereCastAll(Ray{c.origin, c.direction}, c.radius, c.maxDistance,
                                           Physics::GetMask({"Ground"})).empty())
            << what;
        GameObject::DestroyImmediate(collider->GetGameObject());
    }
}

// The rows share one scene. The wall fills x and z from -0.5 to 0.5 and y from 0 to 1, the ball
// reaches from x = 2.5 to 3.5, and the unscaled floor mesh reaches 1 from the origin at y = 0.
TEST_F(PhysicsQueriesTest, OverlapSphereAndBoxCheck)
{
    BoxCollider* wall = Box("Wall", {0, 0.5f, 0}, {1, 1, 1}, "Obstacle3");
    SphereCollider* ball = Sphere("Ball", {3, 0.5f, 0}, 0.5f, "GameObj");
    GameObject* floor = Place("Floor", {0, 0, 0}, "Ground");
    floor->AddComponent<MeshCollider>()->SetSharedMesh(SquareMesh());
    const int all = Physics::kAllLayers;
    struct Case {
        const char* name;
        glm::vec3 center;
        float radius;
        int mask;
        // Compared as a whole vector, so the order counts too: the expected lists follow the order
        // in which the colliders were created.
        std::vector<Collider*> found;
    };
    Collider* mesh = floor->GetComponent<MeshCollider>();
    // Touching counts as overlap: from x = 1 to the wall's face at 0.5 is exactly the radius of
    // 0.5. In the corner row the centre is 0.4 away from the corner on each axis, and sqrt(0.48) =
    // 0.69 is more than 0.6, although the ball's bounding box does reach the wall.
    const std::vector<Case> sphereCases = {
        {"touching the wall's face", {1.0f, 0.5f, 0}, 0.5f, all, {wall, mesh}},
        {"near the ball only", {3, 1.4f, 0}, 0.5f, all, {ball}},
        {"just short of the wall's corner", {0.9f, 1.4f, 0.9f}, 0.6f, all, {}},
        {"wall, ball and floor, two masked out", {1.8f, 0.5f, 0}, 1.3f, Physics::GetMask({"GameObj"}), {ball}},
        {"everything", {1, 0.5f, 0}, 5, all, {wall, ball, mesh}},
        {"negative radius", {0, 0, 0}, -1, all, {}},
    };
    for (const Case& c : sphereCases) {
        EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius, c.mask), c.found) << c.name;
    }

    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // The constructor takes w first, so this is the identity rotation.
    const glm::quat none(1, 0, 0, 0);
    struct BoxCase {
        const char* name;
        glm::vec3 center, half;
        glm::quat rotation;
        int mask;
        bool touching;
    };
    // The upright corner cell starts at 0.85 - 0.4 = 0.45 in x and z and so cuts 0.05 into the
    // wall. Turned 45 degrees, it shows a flat face to the corner, which is 0.35 * sqrt(2) = 0.495
    // from its centre and beyond the half size of 0.4. On the floor, a cell whose bottom is
    // exactly at y = 0 touches, and one raised by 0.1 does not.
    const BoxCase boxCases[] = {
        {"a cell beside the wall", {1.6f, 0.5f, 0}, {0.5f, 0.4f, 0.5f}, none, all, false},
        {"a cell over the wall's corner", {0.85f, 0.5f, 0.85f}, {0.4f, 0.4f, 0.4f}, none, all, true},
        {"the same cell turned 45 degrees misses it", {0.85f, 0.5f, 0.85f}, {0.4f, 0.4f, 0.4f}, turned, all, false},
        {"overlapping the wall", {0.8f, 0.5f, 0}, {0.5f, 0.4f, 0.5f}, none, all, true},
        {"the wall on another layer", {0.8f, 0.5f, 0}, {0.5f, 0.4f, 0.5f}, none, Physics::GetMask({"Obstacle1"}), false},
        {"resting on the floor mesh", {0.8f, 0.5f, 0.8f}, {0.3f, 0.5f, 0.3f}, none, Physics::GetMask({"Ground"}), true},
        {"above the floor mesh", {0.8f, 0.6f, 0.8f}, {0.3f, 0.5f, 0.3f}, none, Physics::GetMask({"Ground"}), false},
        {"dipping into the ball", {3, 1.1f, 0}, {0.2f, 0.2f, 0.2f}, none, all, true},
    };
    for (const BoxCase& c : boxCases) {
        EXPECT_EQ(Physics::CheckBox(c.center, c.half, c.rotation, c.mask), c.touching) << c.name;
    }
}

// The ray stays the same throughout while the box changes, so a query that answered from an old
// position, size or state would show here.
TEST_F(PhysicsQueriesTest, QueriesSeeMovesSizesAndDisabledColliders)
{
    BoxCollider* box = Box("Box", {0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);

    // Far away, into other grid columns, and back under a moved parent.
    box->GetTransform()->SetPosition({40, 0, 40});
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    GameObject* parent = Place("Parent", {0, 0, 0});
    box->GetGameObject()->SetParent(parent, false);
    box->GetTransform()->SetLocalPosition({0, 0, 5});
    // Moves only the parent. The box's local z of 5 now gives a world z of 15, with the near face
    // at 14.5, so the query has to notice a change made further up the hierarchy.
    parent->GetTransform().SetPosition({0, 0, 10});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-5f);

    // A depth of 3 around z = 15 runs from 13.5 to 16.5, which is why the bounds checked below
    // contain z = 16.
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 13.5f, 1e-5f);
    EXPECT_NEAR(box->GetBounds().Min().z, 13.5f, 1e-5f);
    EXPECT_TRUE(box->GetBounds().Contains({0, 0, 16}));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    box->SetEnabled(true);
    // The collider itself stays enabled here; an inactive parent alone must hide it from queries.
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // Inactive colliders still answer for themselves, and are found under their object.
    EXPECT_EQ(parent->GetComponentsInChildren<Collider>(true), std::vector<Collider*>{box});
    // Activating the parent must bring the collider back without anything being set on it again.
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray, hit));
}

} // namespace PhysicsTests
