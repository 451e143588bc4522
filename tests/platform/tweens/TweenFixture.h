/*
 * Gives tween tests a headless application holding one scene and one object, plus an event list
 * that callbacks can fill. Tests make their tweens after construction and then call Frames to move
 * time on.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/TweenEngine.h"

#include "support/LogCapture.h"
#include "platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TweenTests {

// An application with one scene and one object, driven frame by frame.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : app(SceneTests::ContentDir())
    {
        scene = app.Scenes().CreateScene("Tweens");
        object = scene->CreateGameObject("Mover");
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.Tick();
        }
    }

    // Declared before the application so that it also captures what is logged while the
    // application starts and shuts down.
    LogCapture log;
    Brasswick::Engine::Application app;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* object = nullptr;
    std::vector<std::string> events;
};

} // namespace TweenTests
