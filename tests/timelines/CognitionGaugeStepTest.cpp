// The cognition gauges' update step after its side is gone: a lost battle destroys the sides
// while the queue still holds the step.

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "timelines/StepUICognitionPointsUpdate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Entities::NodePlayer;
using Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate;

// What is tested: the gauge update queued for a side that is destroyed before it plays.
// Actions: queue the step for a side holding 3 points; destroy the side; play the step.
// Expected: the step plays with the name and points it read when queued (no read of the gone
// side); a step queued without a side plays as "none" with 0 points.
TEST(CognitionGaugeStepTest, TheUpdateKeepsWhatItReadWhenQueuedAfterItsSideIsGone)
{
    Brasswick::Engine::Application app(SceneTests::ContentDir());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    app.Scenes().SetActiveScene(scene);
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Player_Cindral");
    auto* side = object->AddComponent<NodePlayer>();
    ASSERT_NE(side->GetNodePlayerData(), nullptr);
    side->GetNodePlayerData()->tacticalPoint = 3;

    auto queued = std::make_shared<StepUICognitionPointsUpdate>(side);
    auto sideless = std::make_shared<StepUICognitionPointsUpdate>(nullptr);
    Brasswick::Engine::GameObject::DestroyImmediate(object);

    StandInCalls::Log notes;
    StandInCalls::Install(&notes);
    EXPECT_TRUE(queued->Execute(0.0f)) << "an instant step is done at once";
    EXPECT_TRUE(sideless->Execute(0.0f));
    StandInCalls::Install(nullptr);
    EXPECT_EQ(notes, (StandInCalls::Log{"StepUICognitionPointsUpdate Player_Cindral", "StepUICognitionPointsUpdate none"}));
    EXPECT_EQ(queued->GetSideName(), "Player_Cindral");
    EXPECT_EQ(queued->GetTacticalPoint(), 3);
    EXPECT_EQ(sideless->GetTacticalPoint(), 0);
}

} // namespace
} // namespace TimelineTests
