#include "actions/DeathFixture.h"

#include "actions/ActionNodeDespawn.h"
#include "entities/INodeContainer.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeKyrathiDrudge.h"
#include "helpers/Search.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>
#include <set>

namespace DeathTests {
namespace {

// Notes the order in which the grid entities of a despawned object leave.
std::vector<std::string> despawnOrder;

class NotedNode : public Entities::Node {
public:
    void Despawn() override
    {
        despawnOrder.push_back(GetGameObject()->Name());
        Node::Despawn();
    }
};

// A unit kind that notes its leaving as "<object> kind".
template <class K>
class NotedKind : public K {
public:
    void Despawn() override
    {
        despawnOrder.push_back(this->GetGameObject()->Name() + " kind");
        K::Despawn();
    }
};

// A carrier of nodes, such as a platform.
class Carrier : public Entities::INodeContainer {
public:
    std::vector<Entities::Node*> nodes;
    std::vector<Entities::Node*> GetNodes() const override { return nodes; }
    Brasswick::Engine::GameObject* GetContainer() const override { return nullptr; }
    void Add(Entities::Node* node) override { nodes.push_back(node); }
    void Remove(Entities::Node* node) override { std::erase(nodes, node); }
};

class DespawnTest : public DeathFixture {
protected:
    void TearDown() override
    {
        Battle::BattleManager::despawnedNodesGuid.clear();
        despawnOrder.clear();
        DeathFixture::TearDown();
    }

    // An object of the kind K on the side, with an identity, whose subject node stands after the
    // kind on its object and which carries a child node and an inactive grandchild node.
    template <class K>
    Entities::Node* Placed(const std::string& name, const std::shared_ptr<Entities::Player>& side)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
        auto* kind = object->AddComponent<NotedKind<K>>();
        auto* node = object->AddComponent<NotedNode>();
        node->Prepare();
        node->Initialize();
        node->RefreshSearch();
        kind->SetPlayer(side);
        Brasswick::Engine::GameObject* child = object->CreateChild(name + " child");
        child->AddComponent<NotedNode>()->RefreshSearch();
        Brasswick::Engine::GameObject* grandchild = child->CreateChild(name + " grandchild");
        grandchild->AddComponent<NotedNode>()->RefreshSearch();
        grandchild->SetActive(false);
        return node;
    }
    // The subject's node left first, then its kind (which takes its node along once more) and
    // the nodes below, the inactive one too.
    static void ExpectAllLeftSubjectFirst(const std::string& name)
    {
        SCOPED_TRACE(name);
        ASSERT_FALSE(despawnOrder.empty());
        EXPECT_EQ(despawnOrder.front(), name);
        EXPECT_EQ(std::set<std::string>(despawnOrder.begin(), despawnOrder.end()),
                  (std::set<std::string>{name, name + " kind", name + " child", name + " grandchild"}));
    }
    static Brasswick::Engine::Guid GuidOf(Entities::Node* node)
    {
        return node->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>()->GetGuid();
    }
};

// What is tested: the despawn of a unit, by its side, and what it leaves of the unit.
// Actions: an enemy unit on a carrier is despawned twice; a sect unit that the player could
// command too and a unit of the player's side are despawned once.
// Expected: the enemy and the sect units' nodes, inactive ones too, leave the registry, the
// subject first; each GUID is listed once; no carrier keeps them; the object stays up; no step
// is queued. The player's unit is left as it was.
TEST_F(DespawnTest, EnemyAndSectUnitsLeaveTheMissionButThePlayersStay)
{
    Carrier carrier;
    Cindral::Config::Search::INodeContainers.Add(&carrier);
    Entities::Node* enemy = Placed<Entities::NodeVexilWarrior>("Enemy", vexil);
    carrier.Add(enemy);
    Entities::Node* mine = Placed<Entities::NodeDrudge>("Mine", cindral);
    carrier.Add(mine);

    auto sectAsset = content.Named<Entities::Player>("Player_Kyrathi");
    ASSERT_NE(sectAsset, nullptr);
    auto* sectSide = scene->CreateGameObject("Kyrathi side")->AddComponent<Entities::NodePlayer>();
    sectSide->GetNodePlayerData()->player = sectAsset;
    DungeonManager::players.push_back(sectSide);
    Entities::Node* sect = Placed<Entities::NodeKyrathiDrudge>("Sect", sectAsset);

    const auto first = Play(std::make_shared<Actions::ActionNodeDespawn>(enemy), LAYER::DEFAULT);
    ExpectAllLeftSubjectFirst("Enemy");
    Play(std::make_shared<Actions::ActionNodeDespawn>(enemy), LAYER::DEFAULT);
    despawnOrder.clear();
    Play(std::make_shared<Actions::ActionNodeDespawn>(sect), LAYER::DEFAULT);
    ExpectAllLeftSubjectFirst("Sect");
    despawnOrder.clear();
    Play(std::make_shared<Actions::ActionNodeDespawn>(mine), LAYER::DEFAULT);
    EXPECT_TRUE(despawnOrder.empty());

    EXPECT_TRUE(first.empty());
    for (Entities::Node* gone : {enemy, sect}) {
        SCOPED_TRACE(gone->GetGameObject()->Name());
        EXPECT_FALSE(Cindral::Config::Search::Nodes.Contains(gone));
        EXPECT_TRUE(gone->GetGameObject()->ActiveSelf());
    }
    EXPECT_TRUE(Cindral::Config::Search::Nodes.Contains(mine));
    EXPECT_EQ(Battle::BattleManager::despawnedNodesGuid, (std::vector<Brasswick::Engine::Guid>{GuidOf(enemy), GuidOf(sect)}));
    EXPECT_EQ(carrier.nodes, (std::vector<Entities::Node*>{mine}));
    Cindral::Config::Search::INodeContainers.Remove(&carrier);
}

} // namespace
} // namespace DeathTests
