#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "data/BuffOthrinTech.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyableExtensions.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "saves/UniqueId.h"
#include "support/LaneReader.h"
#include "tasks/buffs/TaskNodeRefreshState.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace NodeLifecycleTests {
namespace {

using Cindral::Dungeon::Buffs::Tasks::TaskNodeRefreshState;
using Strings = std::vector<std::string>;

// A warrior of the player's side at (2, 5) holding the alien-tech buff of the content set, and
// enemy warriors around it.
class NodeRefreshStateTest : public NodeLifecycleFixture {
protected:
    void SetUp() override
    {
        NodeLifecycleFixture::SetUp();
        if (HasFatalFailure()) return;
        holder = SpawnWarrior("Holder", 2, 5, false);
        ASSERT_NE(holder, nullptr);
        beacon = std::dynamic_pointer_cast<Data::BuffOthrinTech>(Hold(*holder, "BuffOthrinTech", "BuffOthrinTech_Beacon"));
        ASSERT_NE(beacon, nullptr);
        ASSERT_GT(beacon->radius, 0.0f);
    }

    // Hears the units scanned for the first time.
    struct ScanListener {
        ScanListener() { Actions::ActionINodeDestroyableRevealLife::OnScanned.Add({this, &ScanListener::Heard}); }
        ~ScanListener() { Actions::ActionINodeDestroyableRevealLife::OnScanned.Remove({this, &ScanListener::Heard}); }
        ScanListener(const ScanListener&) = delete;
        ScanListener& operator=(const ScanListener&) = delete;
        void Heard(Entities::INodeDestroyable* unit) { scanned.push_back(Cindral::Config::NodeName::Of(unit)); }
        Strings scanned;
    };

    // The units a refresh reveals, in order: each is scanned for the first time. The steps it
    // queues are kept in `lanes`.
    Strings Refresh(Entities::INode* node, bool lumivell, bool all)
    {
        StandInCalls::Clear();
        lanes.Clear();
        ScanListener listener;
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<TaskNodeRefreshState>(node, lumivell, all), 30));
        return listener.scanned;
    }

    float Distance(int x1, int z1, int x2, int z2) const
    {
        return glm::distance(grid->GetNode(x1, z1)->Position(), grid->GetNode(x2, z2)->Position());
    }

    Entities::NodeVexilWarrior* holder = nullptr;
    std::shared_ptr<Data::BuffOthrinTech> beacon;
    LaneReader lanes;
};

TEST_F(NodeRefreshStateTest, TheAlienTechCheckRevealsUnseenEnemiesWithinItsRadius)
{
    // What: the holder's check with an enemy exactly `radius` away cell to cell, one a little
    // farther, one as near but already seen in the main range, an ally inside the radius and a
    // dead enemy inside it.
    // Actions: a refresh of the holder with the check only. Expected: the first and the dead one
    // are revealed, at once and not as by an attack; a second refresh reveals nobody anew.
    ASSERT_FLOAT_EQ(Distance(2, 5, 4, 5), beacon->radius) << "the content radius is two cells";
    ASSERT_GT(Distance(2, 5, 4, 6), beacon->radius);
    SpawnWarrior("AtRadius", 4, 5);
    SpawnWarrior("Beyond", 4, 6);
    auto* seen = SpawnWarrior("Seen", 2, 6);
    seen->SetHasBeenInMainLumivell(true);
    SpawnWarrior("Friend", 3, 5, false);
    auto* fallen = SpawnWarrior("Fallen", 3, 4);
    fallen->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    ASSERT_TRUE(Cindral::Config::SearchAllConstraints::Dead(fallen));

    EXPECT_EQ(Refresh(holder, true, false), (Strings{"AtRadius", "Fallen"})) << "the dead count too";
    // Not as by an attack: the fallen one's bar shows its reanimation, shown at once.
    EXPECT_EQ(lanes.TextsOf({"StepHUDINodeDestroyableHealthSetRegeneratePercent"}),
              (Strings{"StepHUDINodeDestroyableHealthSetRegeneratePercent Fallen 0/3"}));
    for (const auto& shown : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthShow>()) EXPECT_TRUE(shown.instant);
    EXPECT_TRUE(Refresh(holder, true, false).empty()) << "the revealed enemy now counts as seen";
}

TEST_F(NodeRefreshStateTest, WithoutTheCheckOrTheBuffNothingIsRevealed)
{
    SpawnWarrior("Near", 3, 6);
    EXPECT_TRUE(Refresh(holder, false, false).empty()) << "check not asked";
    EXPECT_TRUE(Refresh(warrior, true, false).empty()) << "the refreshed unit holds no such buff";
}

TEST_F(NodeRefreshStateTest, TheHolderPassRefreshesEveryHolderOneLevelDeep)
{
    // What: a refresh of the holder itself with both flags, and of a unit without the buff with
    // both flags. Expected: the holder's check and fan-out run twice (itself, then as a holder:
    // its life bar set twice, the nested refresh first), the nested refresh never starts a pass
    // of its own; the other unit's refresh brings one nested refresh of the holder, which reveals
    // the enemy near the holder.
    const Strings barStates{"StepHUDINodeDestroyableHealthSetStateNormal"};
    auto* near = SpawnWarrior("Near", 3, 6);
    EXPECT_EQ(Refresh(holder, true, true), (Strings{"Near"}));
    EXPECT_EQ(lanes.TextsOf(barStates), (Strings{"StepHUDINodeDestroyableHealthSetStateNormal Holder",
                                                 "StepHUDINodeDestroyableHealthSetStateNormal Holder"}));
    EXPECT_TRUE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(near)) << "revealed";

    auto* other = SpawnWarrior("Other", 2, 6);
    other->SetHasBeenInMainLumivell(true);
    auto* later = SpawnWarrior("Later", 3, 4);
    EXPECT_EQ(Refresh(warrior, true, true), (Strings{"Later"})) << "the holder's check, through the nested refresh";
    EXPECT_EQ(lanes.TextsOf(barStates), (Strings{"StepHUDINodeDestroyableHealthSetStateNormal Holder",
                                                 "StepHUDINodeDestroyableHealthSetStateNormal Warrior"}));
    EXPECT_TRUE(Cindral::Dungeon::Entities::INodeDestroyableExtensions::IsScanned(later));
}

TEST_F(NodeRefreshStateTest, TheFanOutUpdatesTheLifeBarsOfADestroyable)
{
    // What: a refresh of the enemy warrior. Expected: its life bars are refreshed (the life update
    // task's steps), and a bare grid node is refreshed without any effect.
    StandInCalls::Clear();
    lanes.Clear();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskNodeRefreshState>(warrior, true, false), 30));
    const auto bars = lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthSet>();
    ASSERT_FALSE(bars.empty());
    for (const auto& bar : bars) EXPECT_EQ(bar.As<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthSet>()->GetUnitName(), "Warrior");

    auto* bare = scene->CreateGameObject("Bare")->AddComponent<Entities::Node>();
    lanes.Clear();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskNodeRefreshState>(bare, true, false), 30));
    EXPECT_TRUE(lanes.All().empty()) << "nothing queued for a node without capabilities";
}

TEST_F(NodeRefreshStateTest, EveryDroneFollowingTheUnitMovesToItAndIsRefreshed)
{
    // What: two drones following the holder and one following nobody. Actions: a refresh of the
    // holder. Expected: both followers are put on the holder's position in turn, without a
    // teleport, and the holder's own bar is set once; the third is left where it was. (A drone's
    // own refresh finds none of the parts it acts on: no life bar, no buff, no zone.)
    auto* object = holder->Get()->GetGameObject();
    auto* identity = object->GetComponent<Cindral::Saves::UniqueId>();
    if (!identity) identity = object->AddComponent<Cindral::Saves::UniqueId>();
    Cindral::Config::Search::Nodes.Remove(holder->Get());
    identity->OverrideGuid(Brasswick::Engine::Guid::New());
    Cindral::Config::Search::Nodes.Add(holder->Get());
    const auto definition = content.Named<Entities::OrbdroneDataBase>("Orbdrone_Default");
    std::vector<Entities::NodeOrbdrone*> drones;
    for (const auto& [name, x] : {std::pair{"DroneA", 6}, std::pair{"DroneB", 7}, std::pair{"DroneC", 8}}) {
        drones.push_back(units.Spawn<Entities::Orbdrone>(*app, definition, name, grid->GetNode(x, 8), cindral));
        ASSERT_NE(drones.back(), nullptr);
    }
    drones[0]->GetNodeOrbdroneData()->Follow(holder);
    drones[1]->GetNodeOrbdroneData()->Follow(holder);
    ASSERT_EQ(drones[0]->GetNodeOrbdroneData()->Follow(), holder->Get());
    const glm::vec3 before = drones[2]->Get()->GetPosition();

    Refresh(holder, true, false);

    EXPECT_EQ(Notes({"ActionNodeOrbdroneTeleport"}),
              (Strings{"ActionNodeOrbdroneTeleport DroneA false", "ActionNodeOrbdroneTeleport DroneB false"}));
    EXPECT_EQ(lanes.TextsOf({"StepHUDINodeDestroyableHealthSetStateNormal"}),
              (Strings{"StepHUDINodeDestroyableHealthSetStateNormal Holder"}));
    EXPECT_EQ(drones[0]->Get()->GetPosition(), holder->GetPosition());
    EXPECT_EQ(drones[1]->Get()->GetPosition(), holder->GetPosition());
    EXPECT_EQ(drones[2]->Get()->GetPosition(), before);
}

} // namespace
} // namespace NodeLifecycleTests
