#include "ActionNodesFixture.h"

#include "entities/EntityLife.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/VexilSentinelPc.h"
#include "entities/VexilSentinelPcDataBase.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "support/MainTask.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <utility>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace AbilityTreesTestFile {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonManager;

// The shipped enemy units whose own trees use their abilities, placed in the AI room as the
// battle places them, with the commander far off.
class AbilityTreesTest : public ActionNodesFixture {
protected:
    template <class Entity, class Definition>
    NodeControllable* Shipped(const std::string& definition, const std::string& name, Cell cell)
    {
        auto* unit = dynamic_cast<NodeControllable*>(
            units.Spawn<Entity>(*app, content.Named<Definition>(definition), name, At(cell), vexil));
        EXPECT_NE(unit, nullptr) << definition;
        if (!unit) return nullptr;
        auto* id = unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        unit->Record().isActive = true;
        unit->RefreshSearch();
        SetCellsWalkable(*unit, false);
        return unit;
    }
    // The unit's AI turn from its own tree, played until the turn has ended.
    void PlayTurn(NodeControllable* unit)
    {
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(unit), done));
        for (int frame = 0; frame < 4 * kStrikeFrames && !MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>();
             ++frame) {
            Tick();
        }
        EXPECT_TRUE(unit->HasEndedTurn());
    }
};

// What: the gun platforms' own tree loads the cannon on the platform's turn.
// Actions: play the AI turn of each shipped gun platform, the commander out of reach.
// Expected: each platform's weapon loaded once its turn has ended.
TEST_F(AbilityTreesTest, AGunPlatformLoadsItsCannonOnItsTurn)
{
    ASSERT_TRUE(Place(Kind::Aldren, {11, 11}));
    NodeControllable* ravager = Shipped<E::VexilRavager, E::VexilRavagerDataBase>("VexilRavager_Default", "Ravager", {2, 2});
    NodeControllable* heavy = Shipped<E::VexilRavagerHeavy, E::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default", "Heavy", {2, 6});
    ASSERT_TRUE(ravager && heavy);
    PlayTurn(ravager);
    EXPECT_TRUE(dynamic_cast<E::NodeVexilRavagerData&>(ravager->Record()).isWeaponLoaded);
    PlayTurn(heavy);
    EXPECT_TRUE(dynamic_cast<E::NodeVexilRavagerHeavyData&>(heavy->Record()).isWeaponLoaded);
}

// What: the cutting-beam construct's own tree drains a cognition source beside it.
// Actions: a dead jump-pack elite holding 3 points beside the construct; play the construct's turn.
// Expected: the source emptied and neither side richer.
TEST_F(AbilityTreesTest, TheCuttingBeamConstructDrainsASourceBesideIt)
{
    ASSERT_TRUE(Place(Kind::Aldren, {11, 11}));
    NodeControllable* source = Shipped<E::VexilSentinelPc, E::VexilSentinelPcDataBase>("VexilSentinelPc_Default", "Fallen", {3, 2});
    NodeControllable* scythid =
        Shipped<E::VexilSpindrelScythid, E::VexilSpindrelScythidDataBase>("VexilSpindrelScythid_Default", "Scythid", {2, 2});
    ASSERT_TRUE(source && scythid);
    source->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
    dynamic_cast<E::NodeControllableCollectableData&>(source->Record()).tacticalPoint = 3;
    for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    PlayTurn(scythid);
    EXPECT_EQ(dynamic_cast<E::NodeControllableCollectableData&>(source->Record()).tacticalPoint, 0);
    for (auto* side : DungeonManager::players) EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint, 5);
}

// The shipped sniper on (4, 4), set up as the battle does (its rifle from its item), its turn
// played from its own tree with the commander on the cell.
struct SniperTurn {
    bool watching = false;
    std::pair<int, int> standsOn{-1, -1};
    float moved = 0.0f;
};

// What: the sniper's own tree watches from afar and blinks away from an enemy at hand, one test
// per case (a turn each).
// Actions: play the sniper's turn with the commander far off, or beside it.
// Expected: far off, it goes on overwatch where it stands; at hand, it lands 8 to 16 units away
// and watches again.
class SniperTreeTest : public AbilityTreesTest {
protected:
    SniperTurn Play(Cell commanderAt)
    {
        SniperTurn result;
        NodeControllable* commander = Place(Kind::Aldren, commanderAt);
        NodeControllable* sniper = Shipped<E::VexilSorveth, E::VexilSorvethDataBase>("VexilSorveth_Default", "Sniper", {4, 4});
        EXPECT_TRUE(commander && sniper);
        if (!commander || !sniper) return result;
        auto init = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskNodeInit>(sniper), init));
        for (int frame = 0; frame < 60 && !*init; ++frame) Tick();
        EXPECT_TRUE(*init);
        const glm::vec3 centre = sniper->GetCenterPosition();
        PlayTurn(sniper);
        result.watching = dynamic_cast<E::NodeVexilSorvethData&>(sniper->Record()).overwatch;
        result.standsOn = {sniper->GetGridNode()->x, sniper->GetGridNode()->z};
        result.moved = glm::distance(centre, sniper->GetGridNode()->Position());
        return result;
    }
};

TEST_F(SniperTreeTest, FarFromEnemiesTheSniperWatchesWhereItStands)
{
    const SniperTurn turn = Play({14, 14});
    EXPECT_TRUE(turn.watching);
    EXPECT_EQ(turn.standsOn, (Cell{4, 4}));
}

TEST_F(SniperTreeTest, WithAnEnemyAtHandTheSniperBlinksAwayAndWatches)
{
    const SniperTurn turn = Play({5, 4});
    EXPECT_TRUE(turn.watching);
    EXPECT_GE(turn.moved, 8.0f);
    EXPECT_LE(turn.moved, 16.0f);
}

} // namespace AbilityTreesTestFile
