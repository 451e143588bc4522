/*
 * Gives the panel tests a loaded scene, lookups by path, a way to run frames and a count of logged
 * warnings. The constructor loads the scene but runs no frame, so tests call Frames(1) before they
 * rely on the panels' start-up. A failed lookup records a test failure and returns null instead of
 * stopping, so a pointer needs a check before use.
 */
#pragma once

// The panel test scene ("TestPanels": panels with their effects, fades and small helpers)
// loaded into the headless application, whose frames last 1/30 s.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/UIObjectPath.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI::Testing {

class PanelSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    PanelSceneTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestPanels", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
    }
    ~PanelSceneTest() override { app.Shutdown(); }

    Brasswick::Engine::GameObject* Object(std::string_view path) const
    {
        // The roots are tried in order and the first match is kept.
        Brasswick::Engine::GameObject* found = nullptr;
        for (auto* root : scene->GetRootGameObjects()) {
            if (!found) found = Brasswick::Engine::UIObjectPath::Find(*root, path);
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    template <class T>
    T* Get(std::string_view path) const
    {
        // A missing object is reported twice, once by Object and once by the check below.
        Brasswick::Engine::GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    int Warnings(const std::vector<std::string>& pieces = {}) const
    {
        return log.Count(Brasswick::Engine::LogType::Warning, pieces);
    }

    // Declared before the application, so it is built first and destroyed after it.
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
};

} // namespace Cindral::Dungeon::UI::Testing
