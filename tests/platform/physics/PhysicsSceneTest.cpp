/*
 * Loads colliders and bodies from scene files written by the test and checks with raycasts that
 * their fields arrived. It builds its own small content folder instead of using the shared
 * fixture, then loads one good scene and one with a malformed field.
 */
#include "PhysicsTestSupport.h"

#include "support/TestFiles.h"

namespace PhysicsTests {

// Colliders and bodies come from scene files by type name, on the layer the object gives.
TEST(PhysicsSceneTest, ScenesBuildCollidersAndBodiesFromTheirFields)
{
    TemporaryFolder folder;
    LogCapture log;
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "physics");
    // The layer names in the queries below are looked up in this table, so it has to be in place
    // before the application starts.
    std::filesystem::copy_file(SourceContent() / "physics" / "layers.json", content / "physics" / "layers.json");
    WriteText(content / "scenes" / "Yard.json", R"({ "objects": [
        { "name": "Crate", "layer": 14, "transform": { "position": [0, 0, 5] },
          "components": [ { "type": "BoxCollider", "fields": { "size": [2, 2, 2], "center": [0, 1, 0] } },
                          { "type": "Rigidbody", "fields": { "mass": 3, "isKinematic": true } } ] },
        { "name": "Ball", "transform": { "position": [5, 0, 0] },
          "components": [ { "type": "SphereCollider", "fields": { "radius": 2, "isTrigger": true } } ] },
        { "name": "Floor", "layer": 11,
          "components": [ { "type": "PlaneCollider", "fields": { "size": [4, 6] } } ] }
    ] })");
    WriteText(content / "scenes" / "Broken.json", R"({ "objects": [
        { "name": "Floor", "components": [ { "type": "PlaneCollider", "fields": { "size": [4] } } ] } ] })");
    Paths::SetDataDirOverride(folder.Path() / "data");
    {
        // The inner block ends the application before the override is cleared and the folder
        // removed.
        Application app(content);
        ASSERT_NE(app.Scenes().LoadScene("Yard"), nullptr);
        ASSERT_EQ(Physics::NameToLayer("Obstacle1"), 14);

        RaycastHit hit;
        // The centre offset lifts the box to y from 0 to 2, and its near face is at 5 - 1 = 4.
        ASSERT_TRUE(Physics::Raycast(Ray{{0, 1, 0}, {0, 0, 1}}, hit, 10, Physics::GetMask({"Obstacle1"})));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
        ASSERT_NE(hit.GetRigidbody(), nullptr);
        EXPECT_TRUE(hit.GetRigidbody()->IsKinematic());
        EXPECT_EQ(hit.GetRigidbody()->Mass(), 3.0f);

        // The default mask reports triggers too. From z = -5 to the surface at -2 is 3.
        ASSERT_TRUE(Physics::Raycast(Ray{{5, 0, -5}, {0, 0, 1}}, hit));
        EXPECT_EQ(hit.Object()->Name(), "Ball");
        EXPECT_TRUE(hit.collider->IsTrigger());
        EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);

        // Half sizes are 2 in x and 3 in z; with the two swapped, z = 2.9 would miss.
        EXPECT_TRUE(Physics::Raycast(Ray{{1.9f, 5, 2.9f}, {0, -1, 0}}, hit, 10, Physics::GetMask({"Ground"})));
        EXPECT_FALSE(Physics::Raycast(Ray{{2.1f, 5, 0}, {0, -1, 0}}, hit, 10, Physics::GetMask({"Ground"})));

        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene("Broken", LoadSceneMode::Additive, &error), nullptr);
        // The message must name the field that has too few numbers.
        EXPECT_NE(error.find("size"), std::string::npos) << error;
    }
    Paths::SetDataDirOverride({});
}

} // namespace PhysicsTests
