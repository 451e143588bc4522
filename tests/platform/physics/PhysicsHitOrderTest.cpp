/*
 * Pins down the order and completeness of the physics queries. Ray hits come back by distance and,
 * at equal distance, by the creation order of their colliders, which a small hand-placed scene
 * shows by name. The other two tests scatter 300 seeded colliders and compare the queries with a
 * plain loop over each collider's own shape test, so a collider the grid misses or reports twice
 * shows up as a difference.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/Obb.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace PhysicsTests {

namespace {

class PhysicsHitOrderTest : public PhysicsFixture {
protected:
    // Boxes and balls scattered over 60 x 60, some turned, a few long ones spanning many grid
    // columns.
    std::vector<Collider*> Scatter(std::mt19937& random)
    {
        std::uniform_real_distribution<float> place(-30.0f, 30.0f), size(0.2f, 3.0f), unit(-1.0f, 1.0f);
        std::vector<Collider*> colliders;
        for (int i = 0; i < 300; ++i) {
            // Braced lists are evaluated left to right, so the three coordinates draw from the
            // generator in a fixed order.
            const glm::vec3 at{place(random), unit(random) * 2.0f, place(random)};
            if (i % 3 == 0) {
                colliders.push_back(Sphere(std::string("S").append(std::to_string(i)), at, size(random) * 0.5f));
            } else {
                BoxCollider* box = Box(std::string("B").append(std::to_string(i)), at, {size(random), size(random), size(random)});
                box->GetTransform()->SetEulerAngles({0, unit(random) * 180.0f, 0});
                // This picks 1, 51, 101, 151, 201 and 251, but 51 and 201 are balls, which leaves
                // four long boxes. The size is replaced after the draws, so the random sequence is
                // the same for them as for other boxes.
                if (i % 50 == 1) box->SetSize({40, 0.5f, 1});
                colliders.push_back(box);
            }
        }
        // The list is in creation order, and the region test relies on that when it compares
        // against it directly.
        return colliders;
    }
};

std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
{
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.Object()->Name());
    return names;
}

} // namespace

TEST_F(PhysicsHitOrderTest, HitsByDistanceThenCreationAndBuffersKeepTheNearest)
{
    // Made out of order along +z; "Tie B" and "Tie A" sit at the same distance, B made first.
    Box("Far", {0, 0, 20});
    Box("Tie B", {0, 0, 8});
    GameObject* nearest = Sphere("Near", {0, 0, 3}, 0.5f)->GetGameObject();
    Box("Tie A", {0, 0, 8});
    Box("Mid", {0, 0, 12});
    // Off the ray by 3 in x, so it must appear in none of the lists below.
    Box("Aside", {3, 0, 10});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Near", "Tie B", "Tie A", "Mid", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 11.0f)), (std::vector<std::string>{"Near", "Tie B", "Tie A"}));

    RaycastHit first;
    ASSERT_TRUE(Physics::Raycast(ray, first));
    EXPECT_EQ(first.Object()->Name(), "Near");
    // With the nearest gone, the tie goes to the older collider.
    nearest->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, first));
    EXPECT_EQ(first.Object()->Name(), "Tie B");
    nearest->SetActive(true);

    struct Case {
        std::size_t capacity;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, {"Near"}},
        {3, {"Near", "Tie B", "Tie A"}},
        {5, {"Near", "Tie B", "Tie A", "Mid", "Far"}},
        {10, {"Near", "Tie B", "Tie A", "Mid", "Far"}},
    };
    for (const Case& c : cases) {
        std::array<RaycastHit, 10> buffer{};
        // The null collider is the mark that the last loop looks for: a slot past the count that
        // has gained one was written to.
        buffer.fill(RaycastHit{{9, 9, 9}, {}, -1.0f, nullptr});
        // The span shows the query only the first slots of the ten. With 3, the answer must be the
        // nearest three and not "Far", "Tie B" and "Near", the first three made; with 10, the
        // count stays at the 5 colliders hit.
        const int count = Physics::RaycastNonAlloc(ray, std::span(buffer.data(), c.capacity));
        ASSERT_EQ(count, static_cast<int>(c.expected.size())) << c.capacity;
        EXPECT_EQ(Names({buffer.begin(), buffer.begin() + count}), c.expected) << c.capacity;
        // Nothing past the count is written.
        for (std::size_t i = count; i < buffer.size(); ++i) EXPECT_EQ(buffer[i].collider, nullptr) << c.capacity;
    }
    std::array<RaycastHit, 1> none;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span(none.data(), 0)), 0);
}

TEST_F(PhysicsHitOrderTest, GridAnswersLikeTestingEveryCollider)
{
    // Rays in every direction; the grid's answers must equal a brute-force test of each shape.
    std::mt19937 random(1234);
    const std::vector<Collider*> colliders = Scatter(random);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f), unit(-1.0f, 1.0f);
    for (int i = 0; i < 400; ++i) {
        // Origins reach 45 out on x and z while collider centres stop at 30, so some rays start
        // outside the field and have to enter it.
        const glm::vec3 origin{place(random) * 1.5f, unit(random) * 3.0f, place(random) * 1.5f};
        glm::vec3 direction{unit(random), unit(random) * 0.1f, unit(random)};
        // Ten of the 400 rays go straight down, with no x or z part to step through the grid by.
        if (i % 40 == 0) direction = {0, -1, 0};
        direction = glm::normalize(direction);
        // Odd rays have no end and even ones stop at 25, so both kinds of reach are compared.
        const float reach = i % 2 ? Physics::kInfinity : 25.0f;
        const Ray ray{origin, direction};

        // The query divides by the length itself; the same unit vector gives the same bits.
        const glm::vec3 unit = direction / glm::length(direction);
        // Pairs sort by distance and then by creation index, the very order asked of RaycastAll.
        // The actual list is left unsorted, so the comparison checks the order as well as the set,
        // and it compares distances exactly.
        std::vector<std::pair<float, std::uint64_t>> expected;
        for (Collider* collider : colliders) {
            float distance;
            glm::vec3 normal;
            // The shape test below is called directly instead of through a Physics query, so the
            // collider is refreshed by hand first.
            collider->Refresh();
            if (collider->RaycastShape(origin, unit, reach, distance, normal)) {
                expected.emplace_back(distance, collider->CreationIndex());
            }
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::pair<float, std::uint64_t>> actual;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, reach)) {
            actual.emplace_back(hit.distance, hit.collider->CreationIndex());
        }
        ASSERT_EQ(actual, expected) << "ray " << i;
        RaycastHit first;
        ASSERT_EQ(Physics::Raycast(ray, first, reach), !expected.empty()) << "ray " << i;
        if (!expected.empty()) {
            EXPECT_EQ(first.collider->CreationIndex(), expected[0].second) << "ray " << i;
        }
    }
}

TEST_F(PhysicsHitOrderTest, RegionQueriesAnswerLikeTestingEveryCollider)
{
    std::mt19937 random(99);
    const std::vector<Collider*> colliders = Scatter(random);
    std::uniform_real_distribution<float> place(-35.0f, 35.0f), unit(-1.0f, 1.0f), radius(0.1f, 4.0f);
    for (int i = 0; i < 150; ++i) {
        const glm::vec3 center{place(random), unit(random) * 2.0f, place(random)};
        const float r = radius(random);

        std::vector<Collider*> inside;
        for (Collider* collider : colliders) {
            // A collider counts when its closest point lies within the radius, the boundary
            // included.
            if (glm::length(collider->ClosestPoint(center) - center) <= r) inside.push_back(collider);
        }
        EXPECT_EQ(Physics::OverlapSphere(center, r), inside) << "sphere " << i;

        Obb box;
        box.center = center;
        // These are half extents: a radius of 2 gives a box of 4 x 1 x 2.
        box.half = glm::vec3(r, 0.5f, r * 0.5f);
        bool touched = false;
        for (Collider* collider : colliders) touched = touched || collider->OverlapsBoxShape(box);
        EXPECT_EQ(Physics::CheckBox(center, box.half), touched) << "box " << i;

        // A bounded sweep gathers candidates from the grid; an unbounded one tests every
        // collider. Within the bound they must agree.
        const Ray ray{center, glm::normalize(glm::vec3(unit(random), 0.0f, unit(random)))};
        // Both lists keep the order in which the hits were returned, so the two sweeps must agree
        // on order too.
        std::vector<std::uint64_t> bounded, unbounded;
        for (const RaycastHit& hit : Physics::SphereCastAll(ray, r * 0.25f, 20.0f)) {
            bounded.push_back(hit.collider->CreationIndex());
        }
        for (const RaycastHit& hit : Physics::SphereCastAll(ray, r * 0.25f)) {
            if (hit.distance <= 20.0f) unbounded.push_back(hit.collider->CreationIndex());
        }
        EXPECT_EQ(bounded, unbounded) << "sweep " << i;
    }
}

} // namespace PhysicsTests
