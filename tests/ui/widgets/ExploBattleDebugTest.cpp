#include "ui/widgets/WidgetsFixture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "entities/INodeDungeonEvent.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Transform.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "blackbox/IStep.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "ui/mission/UIExploBattleDebug.h"

#include <gmock/gmock.h>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Entities::INodeDungeonEvent;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::Map;
using Cindral::Dungeon::UI::UIExploBattleDebug;

class ExploBattleDebugTest : public WidgetsTest {
protected:
    ExploBattleDebugTest()
    {
        scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        // The manager's wake sets the game's log up, which applies the log settings' switch;
        // these tests read the warnings.
        Engine::Log::SetEnabled(true);
        buttons = app.Scenes().Instantiate("UI/TestExploBattleDebug", Object("Widgets"));
        StandInCalls::Clear();
    }
    ~ExploBattleDebugTest() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        DungeonManager::map.reset();
        StandInCalls::Clear();
    }
    UIExploBattleDebug* Button(const char* name) { return buttons->FindChild(name)->GetComponent<UIExploBattleDebug>(); }
    void MakeMap()
    {
        Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(-10.0f, -10.0f, 0.0f), glm::vec3(10.0f, 10.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(nullptr, bounds, scene);
    }

    Engine::GameObject* buttons = nullptr;
};

// With an event: placed at the origin of the map, set up for that event with no glyphs, room
// (0, 0) and no objective, then one battle launch per no-dialog action, each started at once
// as a routine of its own (the second does not wait for the first to be under way).
TEST_F(ExploBattleDebugTest, TheEventIsPlacedAtTheOriginAndEachNoDialogActionLaunchesABattle)
{
    ASSERT_NE(buttons, nullptr);
    MakeMap();
    UIExploBattleDebug* button = Button("WithEvent");
    ASSERT_NE(button->debugBattle, nullptr);
    ASSERT_EQ(button->debugBattle->noDialogActions.size(), 2u);
    button->OnClick();

    Engine::GameObject* events = DungeonManager::map->ContainerEvent();
    ASSERT_EQ(events->ChildCount(), 1u);
    Engine::GameObject* placed = events->GetChild(0);
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(0.0f));
    auto* node = placed->GetComponent<INodeDungeonEvent>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetDungeonEvent(), button->debugBattle);
    EXPECT_THAT(node->GetGlyphs(), IsEmpty());
    EXPECT_EQ(node->GetRoom(), glm::vec2(0.0f));
    EXPECT_EQ(node->GetObjective(), nullptr);
    // Each launch has queued its transition into the battle at once.
    int transitions = 0;
    for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
        for (const auto& subLayer : layer->GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) {
                transitions += dynamic_cast<const Cindral::Dungeon::Timelines::StepUIPostFXMatrix*>(step.get()) != nullptr;
            }
        }
    }
    EXPECT_EQ(transitions, 2);
}

// Without an event the button does nothing; with one but no map it warns, naming the event,
// and starts nothing.
TEST_F(ExploBattleDebugTest, NoEventDoesNothingAndNoMapIsWarned)
{
    ASSERT_NE(buttons, nullptr);
    ClearProblems();
    Button("WithoutEvent")->OnClick();
    EXPECT_THAT(Problems(), IsEmpty());
    EXPECT_THAT(StandInCalls::Notes(), IsEmpty());

    Button("WithEvent")->OnClick();
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find("no map"), std::string::npos) << Problems()[0];
    EXPECT_NE(Problems()[0].find("DungeonEvent_DebugBattle"), std::string::npos) << Problems()[0];
    EXPECT_THAT(StandInCalls::Notes(), IsEmpty());

    MakeMap();
    ClearProblems();
    Button("WithoutEvent")->OnClick();
    EXPECT_EQ(DungeonManager::map->ContainerEvent()->ChildCount(), 0u);
    EXPECT_THAT(Problems(), IsEmpty());
}

} // namespace
} // namespace WidgetTests
