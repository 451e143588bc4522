#include "tasks/RestoreFixture.h"

#include "entities/Node.h"
#include "entities/NodeData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/util/Guid.h"
#include "saves/SavedNode.h"
#include "tasks/exploration/TaskPlayerInit.h"

#include <gtest/gtest.h>

namespace RestoreTests {
namespace {

using TaskPlayerInitTest = RestoreFixture;

using Brasswick::Engine::LogType;
using Cindral::Config::Search;
using Cindral::Dungeon::Entities::Faction;
using Cindral::Dungeon::Entities::NodePlayer;
using Cindral::Dungeon::Entities::NodePlayerData;
using Cindral::Dungeon::Entities::Player;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit;

// What is tested: the mission's sides are created and, from a save, get their saved record back.
// Actions: create the player's side with its saved node (current room, rooms entered, resources
// collected), and the enemy's side without one.
// Expected: both named after their side, registered in order and initialised; the player's side
// holds the saved records themselves, the place bound to its node; the enemy's a fresh record
// naming its side.
TEST_F(TaskPlayerInitTest, SidesAreCreatedRegisteredAndTakeTheirSavedRecord)
{
    const auto cindral = gameContent.Named<Player>("Player_Cindral");
    const auto vexil = gameContent.Named<Player>("Player_Vexil");
    ASSERT_NE(cindral, nullptr);
    ASSERT_NE(vexil, nullptr);
    auto record = std::make_shared<NodePlayerData>();
    record->player = cindral;
    record->room = {2.0f, 3.0f};
    record->visitedRooms = {{0.0f, 0.0f}, {2.0f, 3.0f}};
    record->resourceData = 7;
    auto saved = std::make_shared<Saves::SavedNode>();
    saved->guid = Engine::Guid::New();
    auto place = std::make_shared<Cindral::Dungeon::Entities::NodeData>();
    place->position = {4.0f, 0.0f, 6.0f};
    saved->data = {record, place};

    auto task = std::make_shared<TaskPlayerInit>(cindral);
    task->InjectData(saved);
    ASSERT_TRUE(Run(task));
    ASSERT_TRUE(Run(std::make_shared<TaskPlayerInit>(vexil)));

    ASSERT_EQ(DungeonManager::players.size(), 2u);
    NodePlayer* side = DungeonManager::GetCindral();
    NodePlayer* enemy = DungeonManager::GetPlayer(Faction::TYPE::VEXIL);
    ASSERT_EQ(DungeonManager::players, (std::vector<NodePlayer*>{side, enemy}));
    EXPECT_EQ(side->GetGameObject()->Name(), "Player_Cindral");
    EXPECT_EQ(side->GetGameObject()->GetScene(), scene) << "made in the active scene";
    EXPECT_EQ(enemy->GetGameObject()->Name(), "Player_Vexil");
    EXPECT_EQ(side->GetNodePlayerData(), record);
    ASSERT_NE(side->Get(), nullptr) << "a side is created with its node";
    EXPECT_EQ(side->Get()->GetNodeData(), place) << "the saved place took over the node";
    EXPECT_EQ(place->node, side->Get());
    EXPECT_EQ(side->GetPosition(), glm::vec3(4.0f, 0.0f, 6.0f));
    EXPECT_EQ(enemy->GetNodePlayerData()->player, vexil);
    EXPECT_EQ(enemy->GetNodePlayerData()->resourceData, 0);
    EXPECT_TRUE(Search::Nodes.Contains(side->Get()));
    EXPECT_TRUE(Search::Nodes.Contains(enemy->Get()));
    EXPECT_TRUE(Search::INodeBuffables.Contains(side));
    EXPECT_TRUE(Search::INodeBuffables.Contains(enemy));
}

// A side's saved record of another class than a side's (an altered file) is refused: the side
// keeps its fresh record, still naming its side.
TEST_F(TaskPlayerInitTest, ASideKeepsItsFreshRecordWhenTheSavedOneIsNotASidesRecord)
{
    const auto cindral = gameContent.Named<Player>("Player_Cindral");
    auto saved = std::make_shared<Saves::SavedNode>();
    saved->guid = Engine::Guid::New();
    saved->data = {std::make_shared<CounterRecord>(3)};

    auto task = std::make_shared<TaskPlayerInit>(cindral);
    task->InjectData(saved);
    ASSERT_TRUE(Run(task));

    ASSERT_NE(DungeonManager::GetCindral(), nullptr);
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->player, cindral);
    EXPECT_EQ(log.Count(LogType::Error, {saved->guid.ToString(), "position 0"}), 1);
}

} // namespace
} // namespace RestoreTests
