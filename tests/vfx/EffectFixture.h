/*
 * Builds a fresh engine application with one active scene for each test, then lets the test step
 * it frame by frame and read back the sounds played and messages logged. SetUp runs Build, and
 * TearDown undoes it. Engine time is static state shared by all tests, so both ends reset it.
 */
#pragma once

// The effects' stage: the shipped content with the game's components and the test container,
// a scene with a time manager, the recording audio backend, and frames of exactly 0.25 s
// (the headless step of 1/30 s at time scale 7.5), so delays land on known frames.

#include "TestShotContainer.h"

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/Utils/TimeManager.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXManager.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace EffectTests {

constexpr float kFrame = 0.25f;
constexpr const char* kFlash = "Effects/Tests/Flash";
constexpr const char* kBolt = "Effects/Tests/Bolt";
constexpr const char* kShot = "Effects/Tests/ShotContainer";
constexpr const char* kGlitches = "Effects/Tests/Glitches";

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EffectFixture : public ::testing::Test {
protected:
    void SetUp() override { Build(true); }

    // A failed ASSERT returns from here at once, leaving the later members unset.
    void Build(bool withTimeManager)
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        ASSERT_TRUE(app->Components().Register<TestShotContainer>("TestShotContainer"));
        scene = app->Scenes().CreateScene("Effects");
        app->Scenes().SetActiveScene(scene);
        if (withTimeManager) scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr) << "tests run on the recording audio backend";
        // This first frame runs before the time scale is raised, so it is not a 0.25 s frame.
        // Tests therefore count from a Frame() they record themselves.
        app->Tick();
        Brasswick::Engine::Time::SetTimeScale(7.5f);
        // Capture starts last, so Errors() and Warnings() leave out what setup logged.
        log.emplace();
    }

    void TearDown() override
    {
        Brasswick::Engine::Time::SetTimeScale(1.0f);
        // The application goes before the log, so messages from its destruction still find the
        // capture alive. From here scene and audio dangle.
        app.reset();
        log.reset();
        Brasswick::Engine::Time::Reset();
    }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) app->Tick();
    }
    static std::int64_t Frame() { return Brasswick::Engine::Time::FrameCount(); }

    // Every sound played since the frame, as "path on object @frame".
    std::vector<std::string> PlayedSince(std::int64_t frame) const
    {
        std::vector<std::string> played;
        for (const Brasswick::Engine::AudioCall& call : audio->PlayedSince(frame)) {
            // Frames are relative to the argument: a sound of frame 12 asked for since 10 ends in
            // "@2".
            played.push_back(call.path + " on " + call.attachedObject + " @" + std::to_string(call.frame - frame));
        }
        return played;
    }
    // Needs a completed Build, since log is empty until its last line.
    int Errors() const { return log->Count(Brasswick::Engine::LogType::Error); }
    int Warnings() const { return log->Count(Brasswick::Engine::LogType::Warning); }

    std::unique_ptr<Brasswick::Engine::Application> app;
    GameContent content;
    // Borrowed from app, like audio; neither is deleted here.
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    std::optional<LogCapture> log;
};

} // namespace EffectTests
