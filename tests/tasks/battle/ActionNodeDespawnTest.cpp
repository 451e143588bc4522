#include "tasks/RestoreFixture.h"
#include "entities/UnitStandIn.h"

#include "actions/ActionNodeDespawn.h"
#include "blackbox/Timeline.h"
#include "entities/Faction.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

namespace RestoreTests {
namespace {

using Cindral::Config::Search;
using Cindral::Dungeon::Actions::ActionNodeDespawn;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Entities::Node;

// A unit the player commands, standing on the object beside its node, on the given side.
class PlayableStandIn : public Engine::Component, public EntityTests::UnitStandIn, public virtual Cindral::Dungeon::Entities::INodePlayable {
public:
    std::string GetName() const override { return "Maelis"; }
    std::shared_ptr<Cindral::Dungeon::Entities::Player> GetPlayer() const override { return side; }
    std::shared_ptr<Cindral::Dungeon::Entities::Player> side;
};

// Adds one action, as the battle restore adds the despawns it replays.
class AddActionTask : public BlackboxTasks::Task, public BlackboxTasks::ITaskInstant {
public:
    explicit AddActionTask(std::shared_ptr<ActionNodeDespawn> action) : action(std::move(action)) {}
    using Task::Execute;
    Engine::Routine Execute() override
    {
        AddAction(action);
        co_return;
    }

private:
    std::shared_ptr<ActionNodeDespawn> action;
};

class ActionNodeDespawnTest : public RestoreFixture {
protected:
    // A placed object with its own node and a node below it, both registered, with an identity.
    Node* Placed(const std::string& name, const Engine::Guid& guid)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Saves::UniqueId>()->OverrideGuid(guid);
        Node* node = object->AddComponent<Node>();
        node->RefreshSearch();
        object->CreateChild("Turret")->AddComponent<Node>()->RefreshSearch();
        return node;
    }
    Node* Child(Node* node) const { return node->GetGameObject()->FindChild("Turret")->GetComponent<Node>(); }

    bool Despawn(Node* node) { return Run(std::make_shared<AddActionTask>(std::make_shared<ActionNodeDespawn>(node))); }
};

// What is tested: an object despawned in battle leaves the registry and is remembered by GUID.
// Actions: despawn a placed object twice, and another once.
// Expected: every node of each object is out of the registry, each GUID is recorded once in
// despawn order, the objects themselves stay, and no step is queued.
TEST_F(ActionNodeDespawnTest, DespawnedObjectsLeaveTheRegistryAndAreRecordedOnce)
{
    const Engine::Guid barrelGuid = Engine::Guid::New();
    const Engine::Guid crateGuid = Engine::Guid::New();
    Node* barrel = Placed("Barrel", barrelGuid);
    Node* crate = Placed("Crate", crateGuid);

    ASSERT_TRUE(Despawn(barrel));
    ASSERT_TRUE(Despawn(barrel));
    ASSERT_TRUE(Despawn(crate));

    EXPECT_FALSE(Search::Nodes.Contains(barrel));
    EXPECT_FALSE(Search::Nodes.Contains(Child(barrel)));
    EXPECT_FALSE(Search::Nodes.Contains(crate));
    EXPECT_FALSE(Search::IRoomItems.Contains(Child(crate)));
    EXPECT_EQ(BattleManager::despawnedNodesGuid, (std::vector<Engine::Guid>{barrelGuid, crateGuid}));
    EXPECT_TRUE(barrel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
}

// A unit of the player's side is never despawned by it: it stays registered and unrecorded.
TEST_F(ActionNodeDespawnTest, APlayerUnitIsLeftAlone)
{
    namespace Entities = Cindral::Dungeon::Entities;
    auto player = std::make_shared<Entities::Player>();
    player->faction = std::make_shared<Entities::Faction>();
    player->faction->type = Entities::Faction::TYPE::CINDRAL;
    auto* side = scene->CreateGameObject("Player side")->AddComponent<Entities::NodePlayer>();
    side->GetNodePlayerData()->player = player;
    Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
    Node* unit = Placed("Maelis", Engine::Guid::New());
    unit->GetGameObject()->AddComponent<PlayableStandIn>()->side = player;

    ASSERT_TRUE(Despawn(unit));

    EXPECT_TRUE(Search::Nodes.Contains(unit));
    EXPECT_TRUE(Search::Nodes.Contains(Child(unit)));
    EXPECT_TRUE(BattleManager::despawnedNodesGuid.empty());
    Cindral::Dungeon::Exploration::DungeonManager::players.clear();
}

} // namespace
} // namespace RestoreTests
