/*
 * Shared ground for the physics tests: a fixture that starts an application with an empty scene,
 * helpers that place colliders on layers given by name, and a small square mesh. Box and Sphere go
 * through Place, which sets position and layer, and then add and size the collider.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace PhysicsTests {

using namespace Brasswick::Engine;

// The environment variable wins over the path built into the test binary.
inline std::filesystem::path SourceContent()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

// An application over the real content (its layers), a scene to build in, and helpers that
// place colliders on named layers.
class PhysicsFixture : public ::testing::Test {
protected:
    // The data folder is redirected before the application is constructed, so that it starts with
    // the temporary folder already in force.
    PhysicsFixture()
    {
        Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Application>(SourceContent());
        scene = app->Scenes().CreateScene("Physics");
    }
    // The application has to go first, while its data folder still exists and the override still
    // points there; the members are destroyed after this body has run.
    ~PhysicsFixture() override
    {
        app.reset();
        Paths::SetDataDirOverride({});
    }

    PhysicsWorld& World() { return app->Physics(); }
    int Layer(const char* name) { return World().Layers().NameToLayer(name); }

    // The layer is looked up in the application's own table, so the name has to be one that the
    // content defines.
    GameObject* Place(const std::string& name, glm::vec3 position, const char* layer = "Default")
    {
        GameObject* object = scene->CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(Layer(layer));
        return object;
    }
    BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                     const char* layer = "Default")
    {
        auto* box = Place(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* Sphere(const std::string& name, glm::vec3 position, float radius, const char* layer = "Default")
    {
        auto* sphere = Place(name, position, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }

    TemporaryFolder folder;
    LogCapture log;
    std::unique_ptr<Application> app;
    Scene* scene = nullptr;
};

// A 2 x 2 square in its local XZ plane, facing up, as two triangles.
inline std::shared_ptr<Mesh> SquareMesh()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    // The winding decides which way is up: for the first triangle, (0, 0, 2) crossed with (2, 0,
    // 2) is (0, 4, 0), along +y.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

} // namespace PhysicsTests
