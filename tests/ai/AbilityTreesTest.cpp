#include "ActionNodesFixture.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/ISkill.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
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
#include "entities/NodeMites.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"
#include "grid/GridNode.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "support/MainTask.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// What: the construct's own tree lays a swarm on its turn, and the swarm's own tree mends an ally.
// Actions: the shipped construct on (2, 2), the mission's shipped spawn configuration and a turn
// order; play the construct's turn; then the construct back on its cell 5 health short and the
// laid swarm's turn played.
// Expected: one swarm of four beside the construct's cell, in the turn order, the laying paid;
// the construct mended by 3 on the swarm's turn.
TEST_F(AbilityTreesTest, TheConstructLaysASwarmThatMendsIt)
{
    ASSERT_TRUE(Place(Kind::Aldren, {11, 11}));
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    DungeonManager::mission->randomSpawnConfig = content.Named<Cindral::Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
    Cindral::Dungeon::Battle::BattleManager::turnManager = turns;
    NodeControllable* crawlith =
        Shipped<E::VexilSpindrelCrawlith, E::VexilSpindrelCrawlithDataBase>("VexilSpindrelCrawlith_Default", "Crawlith", {2, 2});
    ASSERT_NE(crawlith, nullptr);
    const auto* home = crawlith->GetGridNode();
    const auto lay = crawlith->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::SPAWN_MITE);
    ASSERT_NE(lay, nullptr);
    for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;

    PlayTurn(crawlith);
    Tick(300);
    const auto swarms = Cindral::Config::Search::NodeMites.GetAll().ToList();
    ASSERT_EQ(swarms.size(), 1u);
    E::NodeMites* swarm = swarms.front();
    const auto* cell = swarm->GetGridNode();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell != home && std::abs(cell->x - home->x) <= 1 && std::abs(cell->z - home->z) <= 1) << "beside the construct";
    EXPECT_EQ(swarm->GetMitesCount(), 4);
    EXPECT_EQ(lay->GetData()->nbUseTotal, 1);
    EXPECT_EQ(turns->GetTurnEntities().size(), 1u) << "the swarm joined the turn order";

    // The construct walked off toward the commander; back beside its swarm, 5 short.
    SetCellsWalkable(*crawlith, true);
    ContentUnits::Place(*crawlith, const_cast<Cindral::Dungeon::Grids::GridNode*>(home));
    SetCellsWalkable(*crawlith, false);
    const long long max = crawlith->GetLife()->GetMax(E::EntityLife::TYPE::HEALTH);
    crawlith->GetLife()->Set(E::EntityLife::TYPE::HEALTH, max - 5);
    const auto mend = swarm->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::MITE_HEAL);
    ASSERT_NE(mend, nullptr) << "the shipped swarm carries its repair";
    PlayTurn(swarm);
    Tick(120);
    EXPECT_EQ(crawlith->GetLife()->Get(E::EntityLife::TYPE::HEALTH), max - 2);

    Cindral::Dungeon::Battle::BattleManager::turnManager = nullptr;
    DungeonManager::mission = nullptr;
}

// Where Aldren stands for the moving fireball's turn, and whether it bursts on him.
struct FireballRow {
    std::pair<int, int> aldren;
    bool bursts;
};

class MovingFireballTreeTest : public AbilityTreesTest, public ::testing::WithParamInterface<FireballRow> {};

// What: the moving fireball's own tree rolls it toward the player's side and bursts it in reach.
// Actions: Aldren three cells off, or far across the room; play the fireball's turn.
// Expected: within its walk and burst reach it bursts: its explosion used, the fireball gone,
//   Aldren hurt; out of reach it only comes closer, unburst, Aldren untouched.
TEST_P(MovingFireballTreeTest, TheMovingFireballRollsToTheSquadAndBurstsInReach)
{
    const FireballRow& row = GetParam();
    NodeControllable* aldren = Place(Kind::Aldren, row.aldren);
    ASSERT_NE(aldren, nullptr);
    const auto points = [aldren] {
        const E::EntityLife* life = aldren->GetLife();
        using TYPE = E::EntityLife::TYPE;
        return life->Get(TYPE::HEALTH) + life->Get(TYPE::ARMOR_PHYSICAL) + life->Get(TYPE::ARMOR_ENERGETIC);
    };
    const int before = points();
    NodeControllable* fireball = Shipped<E::VexilOrrivaxFireballMoveable, E::VexilOrrivaxFireballMoveableDataBase>(
        "VexilOrrivaxFireballMoveable_Default", "Fireball", {2, 2});
    ASSERT_NE(fireball, nullptr);
    GridNode* start = fireball->GetGridNode();
    const auto burst = fireball->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::ORRIVAX_FIREBALL_MOVEABLE_EXPLODE);
    ASSERT_NE(burst, nullptr);
    PlayTurn(fireball);
    EXPECT_EQ(burst->GetData()->nbUseTotal, row.bursts ? 1 : 0);
    EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), row.bursts ? 0 : 1);
    if (row.bursts) {
        EXPECT_LT(points(), before);
    } else {
        EXPECT_EQ(points(), before);
        EXPECT_NE(fireball->GetGridNode(), start) << "it came closer";
    }
}

INSTANTIATE_TEST_SUITE_P(Reach, MovingFireballTreeTest,
                         ::testing::Values(FireballRow{{6, 2}, true}, FireballRow{{18, 18}, false}),
                         [](const ::testing::TestParamInfo<FireballRow>& info) { return info.param.bursts ? "InReach" : "FarOff"; });

// What: the bodyguard's own tree carries a wounded ally to the support unit.
// Actions: a wounded warrior beside the bodyguard, a support unit across the room, the commander
// far off; play the bodyguard's turn.
// Expected: the warrior on a cell within 5 of the support unit; the rescue paid once.
TEST_F(AbilityTreesTest, TheBodyguardCarriesAWoundedAllyToTheSupportUnit)
{
    ASSERT_TRUE(Place(Kind::Aldren, {11, 11}));
    NodeControllable* umbrath = Shipped<E::VexilUmbrath, E::VexilUmbrathDataBase>("VexilUmbrath_Default", "Umbrath", {2, 10});
    NodeControllable* wounded = Place(Kind::Warrior, {4, 4});
    NodeControllable* helmrik = Shipped<E::VexilHelmrik, E::VexilHelmrikDataBase>("VexilHelmrik_Default", "Helmrik", {3, 4});
    ASSERT_TRUE(umbrath && wounded && helmrik);
    wounded->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 1);
    for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    GridNode* from = wounded->GetGridNode();
    PlayTurn(helmrik);
    ASSERT_NE(wounded->GetGridNode(), nullptr);
    EXPECT_NE(wounded->GetGridNode(), from);
    EXPECT_LT(glm::distance(wounded->GetGridNode()->Position(), umbrath->GetGridNode()->Position()), 5.0f);
    const auto rescue = helmrik->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::ASSIST);
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(rescue->GetData()->nbUseTotal, 1);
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
