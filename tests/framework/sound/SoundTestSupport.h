#pragma once

#include "framework/sound/IFmodAttachable.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace SoundTests {

namespace Engine = Brasswick::Engine;

// A real application over the shipped content and its sound catalogue, with the recording
// backend; frames are the headless 1/30 s, so a second is 30 ticks.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 30;

    Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    // Calls of that kind recorded for `path` since the recorder was last cleared.
    int CountCalls(Engine::AudioCall::Kind kind, const std::string& path)
    {
        int count = 0;
        for (const Engine::AudioCall& call : Recorder().Calls()) count += call.kind == kind && call.path == path;
        return count;
    }

    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Sounds");
};

// A moving thing a sound can follow: it raises its update every frame, as units do.
class TestFollowed : public Engine::Component, public Brasswick::Sound::IFmodAttachable {
public:
    glm::vec3 GetPosition() const override { return GetTransform()->Position(); }

protected:
    void Update() override { OnUpdate.Invoke(Engine::Time::DeltaTime()); }
};

} // namespace SoundTests
