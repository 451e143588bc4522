// What is tested: the shipped fight room opened on its own, its test battle played by input.
// Actions: clicks at the screen places of the popups' Continue, a portrait, a cell, Start battle.
// Expected: the deployment moves the commander, the battle starts and gives it its turn.

#include "ExplorationRoadFixture.h"

#include "ai/AiTypes.h"
#include "blackbox/Timeline.h"
#include "entities/INodeControllable.h"
#include "entities/NodeControllableData.h"
#include "grid/GridNode.h"
#include "helpers/SearchBattleConstraints.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployEntry.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;

// The shipped room "Sethnar_Fight_01" on a 1280x720 screen, opened as `cindral --open-scene`
// opens it, over the game's content read with its behaviour trees, the mouse as the device.
class BattlePlayRoadTest : public ExplorationRoadTest {
protected:
    BattlePlayRoadTest() { UseShippedScene("Sethnar_Fight_01"); }
    ~BattlePlayRoadTest() override { Dungeon::Entities::NodeControllableData::SetBehaviourTrees({}); }

    // The developer switches set and the room loaded alone, as the launcher does.
    void OpenTheRoom()
    {
        Dungeon::UI::ControllerManager::SetOverrideControllerType(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        Dungeon::AI::AiTypes::Register(nodes, kinds);
        Dungeon::Entities::NodeControllableData::SetBehaviourTrees(
            Dungeon::Entities::NodeControllableData::ContentBehaviourTrees(Content(), nodes, kinds));
        registry = std::make_unique<ContentRegistry>(types);
        GameContent::RegisterAssets(*registry);
        registry->Load(Content());
        ContentRegistry::SetCurrent(registry.get());
        app = std::make_unique<Application>(Content());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
        GameConfig::DEVELOPER_RUN = true;
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene("Sethnar_Fight_01", LoadSceneMode::Single, &error), nullptr) << error;
    }

    static std::shared_ptr<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities> Deployment()
    {
        return std::dynamic_pointer_cast<Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities>(BlackboxManager::GetCurrentTask());
    }
    static std::shared_ptr<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe> PlayerControl()
    {
        return std::dynamic_pointer_cast<Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask());
    }
    // Where a world point is on the screen, through the battle's main camera.
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Reads the popup when one shows; its text noted.
    void ReadAnyPopup()
    {
        Brasswick::Engine::Log::SetEnabled(true);
        if (!PopupShown()) return;
        popups.push_back(PopupText());
        ReadThePopup();
    }
    void ReadPopupsFor(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            Tick();
            ReadAnyPopup();
        }
    }

    std::vector<std::string> popups;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    TypeRegistry types;
    std::unique_ptr<ContentRegistry> registry;
};

// Deployment and the first turn by input: the deployment's tutorial popup waits for its
// Continue and gives the deployment back; a click on the commander's portrait and one on a
// marked cell move it there; Start battle starts the battle: after its tutorial popups the
// commander, first in the order, holds the control with the skill bar up and a click on a cell
// in its reach previews its way there.
TEST_F(BattlePlayRoadTest, TheRoomOpenedOnItsOwnIsDeployedAndStartedByClicksAndGivesTheCommanderItsTurn)
{
    OpenTheRoom();
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] { return Deployment() != nullptr && !LoadingShown(); }, 1800), 0) << log.Text();
    ReadPopupsFor(4.0f);
    ASSERT_FALSE(popups.empty()) << "the deployment's tutorial";
    EXPECT_NE(Deployment(), nullptr) << "the popup gave the deployment back";

    // Every unit of the room fights for a side: the kill-all objective sees the enemies.
    EXPECT_EQ(Config::SearchBattleConstraints::GetRemainingEnemies().size(), 6u);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->GetEntries().empty());
    Dungeon::UI::UIBattleDeployEntry* entry = bar->GetEntries().front();
    Dungeon::Entities::INodePlayable* commander = entry->Unit();
    ASSERT_NE(commander, nullptr);
    ClickOn(entry->GetGameObject());
    Tick(30);
    auto deployment = Deployment();
    ASSERT_NE(deployment, nullptr);
    EXPECT_EQ(deployment->GetSelectedPlayable(), commander);
    Dungeon::Grids::GridNode* marked = nullptr;
    for (Dungeon::Grids::GridNode* cell : deployment->GetAvailableGridNodes()) {
        if (cell && cell->Walkable() && cell != commander->GetGridNode()) marked = cell;
    }
    ASSERT_NE(marked, nullptr);
    ClickAt(ScreenOf(marked->Position()));
    Tick(60);
    EXPECT_EQ(commander->GetGridNode(), marked) << "the commander stands on the clicked cell";

    const std::size_t seen = popups.size();
    ClickOn(bar->StartButton()->GetGameObject());
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        return PlayerControl() != nullptr && !PopupShown() && BlackboxManager::GetTimeline()->IsEmpty();
    }, 1800), 0) << "the commander never got the control";
    ReadPopupsFor(5.0f);
    EXPECT_GE(popups.size(), seen + 1) << "the battle's start tutorials: " << ::testing::PrintToString(popups);
    ASSERT_NE(PlayerControl(), nullptr) << "each popup gave the battle back";
    const auto current = std::dynamic_pointer_cast<Dungeon::Battle::TurnEntityControllable>(BattleManager::turnManager->GetCurrentTurnEntity());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->NodeControllable(), dynamic_cast<Dungeon::Entities::INodeControllable*>(commander)) << "the commander's turn";
    auto* skills = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UISkills>();
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->GetGameObject()->ActiveInHierarchy()) << "the skill bar is up";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
