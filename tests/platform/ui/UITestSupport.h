/*
 * Gives the UI tests a running application with one scene and a screen of known size, plus short
 * ways to build widgets and compare rectangles. Tests either call Layout for positions alone or
 * tick the application for input and drawing.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace UITests {

using namespace Brasswick::Engine;

// An application over an empty content folder, a scene and a screen of the given size.
class UIFixture : public ::testing::Test {
protected:
    // The data folder is redirected before the application is created, so the application starts
    // with the override in place.
    explicit UIFixture(int width = 1280, int height = 720)
    {
        Screen::Reset();
        Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Application>(folder.Path() / "content");
        Screen::SetResolution(width, height, false);
        Screen::Resized(width, height);
        scene = app->Scenes().CreateScene("UI");
    }
    // The application goes first, while the data override and the temporary folder still exist.
    ~UIFixture() override
    {
        app.reset();
        Paths::SetDataDirOverride({});
        Screen::Reset();
    }

    // An object with a RectTransform under `parent` (null: a scene root).
    RectTransform* Widget(const std::string& name, GameObject* parent = nullptr, glm::vec2 size = {100.0f, 100.0f})
    {
        GameObject* object = parent ? parent->CreateChild(name) : scene->CreateGameObject(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    Canvas* MakeCanvas(const std::string& name, GameObject* parent = nullptr)
    {
        RectTransform* rect = Widget(name, parent);
        return rect->GetGameObject()->AddComponent<Canvas>();
    }
    // Runs the layout pass alone, without a frame.
    void Layout() { UISystem::Layout(Screen::Width(), Screen::Height()); }

    // Declared before app, so it is destroyed after it.
    TemporaryFolder folder;
    std::unique_ptr<Application> app;
    Scene* scene = nullptr;
};

// Compares to within float rounding; a mismatch is reported under the given name and the test goes
// on.
inline void ExpectRect(const UIRect& actual, const UIRect& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

} // namespace UITests
