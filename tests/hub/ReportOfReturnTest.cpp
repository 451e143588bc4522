/*
 * Runs the mission's return task and the hub's report back to back on one shared run object, so
 * that the values checked at the end have passed through both. The run is blanked first, then a
 * mission scene is built with a side and one unit per team commander, registered in the static
 * lists of DungeonManager. Save must come after that setup and before the hub is entered, because
 * the report is opened on the same run.
 */
#include "ReportWindowFixture.h"

#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarriorDataBase.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdEndMissionForgewrightItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "ui/UIPrefabContainer.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ReturnSequenceTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonManager;

// What is tested: the report reads the run as the mission's return wrote it.
// Actions: a won run whose side collected 50, the team's three commanders back 10 below their
// maximum on the mission's units; the return's record writing; the hub entered on the report.
// Expected: one item per commander with its -100, the 50 collected, the status of a win.
TEST_F(ReportWindowTest, TheReportShowsTheRunTheReturnWrote)
{
    // The outcome fields are emptied and the state set to the opposite of the expected one, so a
    // Save that wrote nothing could not pass on values PaidRun had filled in.
    auto run = PaidRun(MISSION_STATE::SUCCESS, 0);
    run->forgewrightResult.clear();
    run->troopResult.clear();
    run->dataEarned = 0;
    run->missionState = MISSION_STATE::FAILED;
    Hub().currentDeployment = run;

    Engine::Scene* mission = app->Scenes().CreateScene("Mission");
    auto* side = mission->CreateGameObject("Player_Cindral")->AddComponent<E::NodePlayer>();
    auto sideData = std::make_shared<E::NodePlayerData>();
    sideData->player = content.Named<E::Player>("Player_Cindral");
    ASSERT_NE(sideData->player, nullptr);
    side->Data(sideData);
    sideData->resourceData = 50;
    sideData->statistics = run->stats;
    // The side is added only if it is not listed yet, which keeps it from appearing twice in the
    // static list.
    if (std::find(DungeonManager::players.begin(), DungeonManager::players.end(), side) == DungeonManager::players.end()) {
        DungeonManager::players.push_back(side);
    }
    std::vector<std::shared_ptr<E::VexilWarriorDataBase>> definitions;
    for (const auto& commander : Hub().team->forgewrightsData) {
        Engine::GameObject* object = mission->CreateGameObject("Commander");
        object->AddComponent<E::Node>();
        auto* unit = object->AddComponent<E::NodeForgewright>();
        auto definition = std::make_shared<E::VexilWarriorDataBase>();
        definition->life = E::EntityLife(1000, 0, 0);
        // Current life comes from the commander's own maximum, not from the 1000 above: a maximum
        // of 300 would give 290.
        definition->life.hp = LifeMax(*commander) - 10;
        definitions.push_back(definition);
        unit->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        // The guid ties this mission unit to the team's commander it stands for.
        unit->Record().entityDataGuid = commander->GetGuid();
        DungeonManager::AddCindralPlayable(unit);
    }
    DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
    DungeonManager::dungeonAwakeGauge = run->awakeGauge;

    Cindral::Dungeon::Exploration::Tasks::TaskExploGoToStarhold(MISSION_STATE::SUCCESS, true).Save();
    // The static lists outlive the test, and a failing ASSERT returns at once, so they are emptied
    // before the next assertions.
    DungeonManager::cindralPlayables.clear();
    DungeonManager::players.erase(std::remove(DungeonManager::players.begin(), DungeonManager::players.end(), side),
                                  DungeonManager::players.end());
    // The list was cleared at the start, so three entries can only have been added since.
    ASSERT_EQ(run->forgewrightResult.size(), 3u);
    ASSERT_EQ(Hub().currentDeployment, run);

    Hub::UIStarholdRewardWindow* report = EnterOnReport(run);
    ASSERT_NE(report, nullptr);
    // Items and texts are read only once the report says it is filled; a timeout ends the test
    // here.
    ASSERT_TRUE(Until([&] { return report->Filled(); }, 40.0f));
    std::vector<int> maluses;
    report->ForgewrightContainer()->OnEach<Hub::UIStarholdEndMissionForgewrightItem>(
        [&](Hub::UIStarholdEndMissionForgewrightItem& item) { maluses.push_back(item.Malus()); });
    // Comparing whole vectors checks the number of items as well as each malus.
    EXPECT_EQ(maluses, (std::vector<int>{-100, -100, -100}));
    // dataEarned was zeroed earlier, so the 50 traces back to the side's resourceData.
    EXPECT_EQ(report->CostHandlerMission()->cost, 50);
    EXPECT_EQ(report->LabelMissionStatus()->LaunchedText(), "Mission accomplished");
    LeaveHub();
}

} // namespace
} // namespace ReturnSequenceTests
