/*
 * Gives render tests a fixture with a throwaway content folder, an application running over it and
 * an empty scene. Tests add cameras and boxes with the helpers, call Frame to tick the application
 * once, and then inspect the draw list or the pixels it left. Screen, shader globals, cursor and
 * paths are static state shared by the whole process, so the fixture resets them around each test.
 * The application has to be gone before that state is reset again.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Cursor.h"
#include "platform/window/Screen.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace RenderTests {

using namespace Brasswick::Engine;

inline std::filesystem::path SourceContent()
{
    // The environment variable wins over the path compiled in, so one test binary can run against
    // another content folder.
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

// A content folder of its own with a shader table, an application over it, a scene to build
// in and a 200x100 screen.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture()
    {
        // Drops static state an earlier test in this process may have left, before the application
        // is built.
        Screen::Reset();
        ShaderGlobals::Reset();
        Cursor::Reset();
        std::filesystem::create_directories(Content() / "shaders");
        std::filesystem::create_directories(Content() / "materials");
        std::filesystem::create_directories(Content() / "models");
        std::filesystem::create_directories(Content() / "scenes");
        WriteText(Content() / "shaders" / "shaders.json", R"({ "shaders": {
            "Test/Lit": { "mode": "opaque", "color": "_Color", "fade": "_Fade" },
            "Test/Unlit": { "mode": "unlit", "color": "_BaseColor" },
            "Test/Glass": { "mode": "transparent", "color": "_Color", "fade": "_Fade" } },
            "globalColors": { "Team/Primary": { "intensity": "Team/Glow" }, "Team/Secondary": {} } })");
        // Screenshots land below this folder, where tests look for them; the destructor takes the
        // override back.
        Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Application>(Content());
        Screen::SetResolution(200, 100, false);
        scene = app->Scenes().CreateScene("Test");
    }
    ~RenderFixture() override
    {
        // Members are destroyed only after this body, so without the explicit reset the
        // application would still be alive while the paths and screen state are taken away.
        app.reset();
        Paths::Reset();
        Screen::Reset();
        ShaderGlobals::Reset();
    }

    std::filesystem::path Content() const { return folder.Path() / "content"; }

    // A camera at `position` looking at `target`.
    Camera* MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 target)
    {
        GameObject* object = scene->CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().LookAt(target);
        Camera* camera = object->AddComponent<Camera>();
        // Each camera made here is flagged as main, so a test that makes two has two flagged.
        camera->isMain = true;
        return camera;
    }

    std::shared_ptr<Material> Unlit(Color color)
    {
        auto material = Material::Create("Test/Unlit");
        material->SetColor("_BaseColor", color);
        return material;
    }

    // Mesh and material are both set before the renderer is handed back, so the next Frame can
    // draw the box. The object belongs to the scene; callers don't delete the returned pointer.
    MeshRenderer* MakeBox(const std::string& name, glm::vec3 position, std::shared_ptr<Material> material,
                          int layer = 0)
    {
        GameObject* object = scene->CreateGameObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Box(glm::vec3(1.0f)));
        MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    const DrawList& Frame()
    {
        // Exactly one tick per call, so a test counts frames by counting its calls.
        app->Tick();
        return app->Render().LastFrame();
    }

    // Declared ahead of the application, so it exists before the constructor writes into it and is
    // removed last.
    TemporaryFolder folder;
    LogCapture log;
    std::unique_ptr<Application> app;
    // Points into the scene manager of `app` and is not to be used once that is reset.
    Scene* scene = nullptr;
};

} // namespace RenderTests
