#pragma once

// The unit steps' stage: the shipped content with the game's types and state hooks, a mission
// scene with the task manager (and so the real timeline), frames of exactly 0.25 s (or 0.125 s)
// of timeline time, and units made from their content templates, placed and prepared as a
// spawned unit is. VexilWarrior and VexilMite have no controller of their own in content: their
// models are given the content controller "Units/StepUnit".

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineConfig.h"
#include "boot/GameTypes.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/ConfigLibrary.h"
#include "scene/StateMachineEvent.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TimelineTests {

using Brasswick::Engine::Animator;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Brasswick::Rendering::NodeRenderer3DModel;
using Cindral::Dungeon::Entities::Node;
using Cindral::Scene::StateMachineEvent;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using IStep = Cindral::Dungeon::Blackbox::Steps::IStep;

class UnitStepsFixture : public ::testing::Test {
protected:
    // Frames of 0.25 s: the headless step of 1/30 s scaled by 7.5 is exactly that in binary.
    static constexpr float QUARTER_FRAMES = 7.5f;
    static constexpr float EIGHTH_FRAMES = 3.75f;

    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        scene = app->Scenes().CreateScene("Mission");
        app->Scenes().SetActiveScene(scene);
        scene->CreateGameObject("Blackbox")->AddComponent<Cindral::Dungeon::Blackbox::BlackboxManager>();
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr) << "tests run on the recording audio backend";
        // The task manager loads the mission's configuration scenes first (their libraries set
        // the log and the tweens up): the steps play after that, as in a mission.
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::ConfigLibrary::Instance(); ++frame) app->Tick();
        ASSERT_NE(Brasswick::Libraries::ConfigLibrary::Instance(), nullptr);
        for (int frame = 0; frame < 30; ++frame) app->Tick();
        ASSERT_NE(Timeline(), nullptr);
        Brasswick::Engine::Time::SetTimeScale(QUARTER_FRAMES);
        subscribersBefore = StateMachineEvent::OnEnd.Count();
        // Listening from here: the task manager's start sets the log up afresh.
        log.emplace();
    }

    void TearDown() override
    {
        Brasswick::Engine::Time::SetTimeScale(1.0f);
        app.reset();
        log.reset();
        Brasswick::Engine::Time::Reset();
    }

    static Cindral::Dungeon::Blackbox::Timelines::Timeline* Timeline()
    {
        return Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline();
    }
    static void Append(std::shared_ptr<IStep> step, LAYER lane = LAYER::CHARACTER_1,
                       SUB_LAYER subLane = SUB_LAYER::DEFAULT)
    {
        Timeline()->Append(std::move(step), lane, subLane);
    }

    // The template as a unit: named, placed, prepared and initialised, one frame played.
    GameObject* Spawn(const std::string& path, const std::string& name, glm::vec3 position = glm::vec3(0.0f))
    {
        GameObject* object = app->Scenes().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return nullptr;
        object->SetName(name);
        object->GetTransform().SetPosition(position);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        app->Tick();
        return object;
    }
    // A unit whose every model plays the steps' test controller: its own animator switched to it,
    // or one added where the model has none.
    GameObject* SpawnAnimated(const std::string& path, const std::string& name, glm::vec3 position = glm::vec3(0.0f))
    {
        GameObject* object = app->Scenes().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return nullptr;
        for (NodeRenderer3DModel* model : object->GetComponentsInChildren<NodeRenderer3DModel>(true)) {
            auto* animator = model->GetGameObject()->GetComponent<Animator>();
            if (!animator) animator = model->GetGameObject()->AddComponent<Animator>();
            EXPECT_TRUE(animator->SetController("Units/StepUnit"));
        }
        object->SetName(name);
        object->GetTransform().SetPosition(position);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        app->Tick();
        return object;
    }

    static Node* NodeOf(GameObject* object) { return object ? object->GetComponent<Node>() : nullptr; }
    // The unit's model controllers, in model order.
    static std::vector<Animator*> Animators(GameObject* unit)
    {
        std::vector<Animator*> found;
        for (NodeRenderer3DModel* model : unit->GetComponent<Brasswick::Rendering::NodeRenderer3D>()->GetModels()) {
            if (Animator* animator = model->Animator()) found.push_back(animator);
        }
        return found;
    }

    // The frame (from 1) in which the step completed, 0 when not within `limit` frames.
    int FramesUntilDone(const IStep& step, int limit = 200)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            app->Tick();
            if (step.IsCompleted()) return frame;
        }
        return 0;
    }
    void Tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) app->Tick();
    }

    // Degrees about the vertical of the transform's forward (0 along +z, 90 along +x).
    static float Yaw(const Brasswick::Engine::Transform& transform)
    {
        const glm::vec3 forward = transform.TransformDirection({0, 0, 1});
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    // The yaw that faces `to` from `from`.
    static float YawToward(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

    std::optional<LogCapture> log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    GameContent content;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    std::size_t subscribersBefore = 0;
};

} // namespace TimelineTests
