/*
 * Gives scene tests a running application plus shorthand to load scenes, find objects and step
 * time. A test usually loads a scene, looks up its parts by path, then advances frames and checks
 * the result. Lookup and load failures are recorded without stopping the test, so returned
 * pointers need a check before use.
 */
#pragma once

#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/window/QualitySettings.h"
#include "scene/LightVariationInvert.h"

#include <gtest/gtest.h>

#include <string>

namespace DecorationTests {

namespace Engine = Brasswick::Engine;

// A real application over the test content with the game's components; frames are the
// headless 1/30 s. The draws are seeded so that a run repeats, and the shared statics the
// decorations touch start clean and are left clean.
class DecorationFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 30;

    // Members are built before this body runs, so the application already exists when the statics
    // are reset and the draws seeded.
    DecorationFixture()
    {
        Engine::QualitySettings::Reset();
        Cindral::Scene::LightVariationInvert::ResetShared();
        Engine::Random::ResetSource();
        Engine::Random::InitState(1234);
        Engine::PresentationRandom::Seed(1234);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
    }
    ~DecorationFixture() override
    {
        Engine::Random::ResetSource();
        Engine::QualitySettings::Reset();
        Cindral::Scene::LightVariationInvert::ResetShared();
    }

    // Loads additively, so scenes from earlier calls stay; a failed load returns null.
    Engine::Scene* Load(const std::string& name)
    {
        std::string error;
        Engine::Scene* loaded = app.Scenes().LoadScene(name, Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(loaded, nullptr) << error;
        loadError = error;
        return loaded;
    }
    // The part before the first slash names a root and the rest goes to FindChild: "A/B/C" looks
    // for "B/C" under "A". The first root of that name decides, and `in` must not be null.
    Engine::GameObject* Object(Engine::Scene* in, const std::string& path) const
    {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (Engine::GameObject* object : in->GetRootGameObjects()) {
            if (object->Name() != root) continue;
            if (slash == std::string::npos) return object;
            return object->FindChild(path.substr(slash + 1));
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    template <class T>
    T* Part(Engine::Scene* in, const std::string& path) const
    {
        Engine::GameObject* object = Object(in, path);
        T* part = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Rounds to the nearest whole frame: 0.25 s is 7.5 frames, so 8 ticks.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    Engine::RecordingAudioBackend& Recorder()
    {
        // The reference cast throws std::bad_cast if the backend is of another type.
        return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
    }

    // Declared before the application, so it is constructed first and destroyed after it.
    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    std::string loadError;
};

} // namespace DecorationTests
