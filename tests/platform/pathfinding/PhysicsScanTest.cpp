#include "platform/core/Application.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/PhysicsScanSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Brasswick::Engine;

namespace {

constexpr int kGround = 11;
constexpr int kObstacle = 14;

std::filesystem::path SourceContent()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

GameObject* AddBox(Scene& scene, const char* name, glm::vec3 position, glm::vec3 size, int layer)
{
    GameObject* object = scene.CreateGameObject(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

} // namespace

// A 4 x 3 room scanned from real colliders: a floor, a pillar on the obstacle layer, a crate
// on the ground layer that is too high to climb, and a hole in the floor.
TEST(PhysicsScanTest, GraphScanReadsColliders)
{
    Application app(SourceContent());
    Scene& scene = *app.Scenes().CreateScene("Room");
    GameObject* floor = scene.CreateGameObject("Floor");
    floor->SetLayer(kGround);
    floor->GetTransform().SetPosition({0.5f, 0.0f, 1.5f});
    floor->AddComponent<PlaneCollider>()->SetSize({3.0f, 3.0f});  // x 0..3 leaves column 3 a hole
    AddBox(scene, "Pillar", {1.5f, 1.0f, 1.5f}, {0.8f, 2.0f, 0.8f}, kObstacle);
    AddBox(scene, "Crate", {0.5f, 0.5f, 2.5f}, {1.0f, 1.0f, 1.0f}, kGround);

    GridGraphSettings settings;
    settings.name = "Room";
    settings.width = 4;
    settings.depth = 3;
    settings.center = {2.0f, 0.0f, 1.5f};
    settings.maxClimb = 0.6f;
    settings.height.mask = 1u << kGround;
    settings.collision.mask = 1u << kObstacle;

    for (IGraphScanSource::Shape shape : {IGraphScanSource::Shape::Capsule, IGraphScanSource::Shape::Sphere,
                                          IGraphScanSource::Shape::Box, IGraphScanSource::Shape::Ray}) {
        // A path finder in the scene scans from the scene's colliders by itself.
        GameObject* holder = scene.CreateGameObject("Pathfinder");
        Pathfinder& pathfinder = *holder->AddComponent<Pathfinder>();
        ASSERT_NE(dynamic_cast<const PhysicsScanSource*>(pathfinder.ScanSource()), nullptr);
        settings.collision.shape = shape;
        auto graph = pathfinder.AddGridGraph(settings);
        pathfinder.Scan();
        const int label = static_cast<int>(shape);

        EXPECT_TRUE(graph->GetNode(0, 0)->Walkable()) << label;
        EXPECT_FLOAT_EQ(graph->GetNode(0, 0)->Position().y, 0.0f) << label;
        EXPECT_FALSE(graph->GetNode(1, 1)->Walkable()) << label << ": the pillar";
        EXPECT_FALSE(graph->GetNode(3, 0)->Walkable()) << label << ": no floor";
        // The crate's top is ground one unit up: walkable, but not reachable from its side.
        EXPECT_TRUE(graph->GetNode(0, 2)->Walkable()) << label;
        EXPECT_FLOAT_EQ(graph->GetNode(0, 2)->Position().y, 1.0f) << label;
        const auto beside = graph->GetNode(1, 2)->GetConnections();
        EXPECT_EQ(std::count(beside.begin(), beside.end(), graph->GetNode(0, 2)), 0) << label;
        const auto open = graph->GetNode(1, 0)->GetConnections();
        EXPECT_EQ(std::count(open.begin(), open.end(), graph->GetNode(0, 0)), 1) << label;
        GameObject::DestroyImmediate(holder);
    }
}
