/*
 * Runs an application for the tool tests, which load a scene, find objects in it by path and step
 * frames to let it act. Input is queued for a coming frame, so it takes a later step to arrive.
 * The screen, the data folder override and the current content registry outlive a single test, so
 * the destructor resets them.
 */
#pragma once

#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ToolTests {

namespace Engine = Brasswick::Engine;

// A shipped tool scene over the real frame loop at 1280 x 720, with a temporary data folder
// for what the tools write; headless frames are 1/30 s.
class ToolSceneFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 30;

    ToolSceneFixture()
    {
        Engine::Screen::Reset();
        Engine::Paths::SetDataDirOverride(data.Path());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
    }
    ~ToolSceneFixture() override
    {
        // Shutdown comes first, while the data folder override still points at the temporary
        // folder.
        app.Shutdown();
        Engine::ContentRegistry::SetCurrent(nullptr);
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }

    Engine::Scene* Load(const std::string& name)
    {
        std::string error;
        Engine::Scene* loaded = app.Scenes().LoadScene(name, Engine::LoadSceneMode::Additive, &error);
        // A failed load is reported but doesn't stop the test; the caller gets null.
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }
    Engine::GameObject* Object(Engine::Scene* in, const std::string& path) const
    {
        // "A/B/C" looks for the root "A" and hands "B/C" to it. The first root with that name
        // decides.
        const auto slash = path.find('/');
        for (Engine::GameObject* object : in->GetRootGameObjects()) {
            if (object->Name() != path.substr(0, slash)) continue;
            return slash == std::string::npos ? object : object->FindChild(path.substr(slash + 1));
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Adding a half rounds to the nearest frame: 0.25 s is 7.5 frames and runs 8.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    void Key(Engine::KeyCode key, bool down)
    {
        // Stamped for the next frame, so the key takes effect only once a frame is run after this
        // call.
        Engine::InputSystem::Current()->Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Key(key, down));
    }
    std::filesystem::path DataDir() const { return data.Path(); }
    static std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Members are destroyed in reverse order, so the application goes before the content, folder
    // and log declared above it.
    LogCapture log;
    TemporaryFolder data;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
};

} // namespace ToolTests
