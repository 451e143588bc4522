#include "blackbox/GameEffectFixture.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace {

namespace Battle = Cindral::Dungeon::Battle;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonManager;

// The battle with the player's side node, a drudge of the player's and a vexil warrior; the
// player's side data holds the enemy's first-strike value.
class TurnEntityRulesTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        side = scene->CreateGameObject("Side Cindral")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
        auto drudgeData = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
        ASSERT_NE(drudgeData, nullptr);
        drudge = Spawn<Entities::Drudge>(drudgeData, "Drudge", 10, 5, cindral);
        warrior = Warrior("Warrior", 14, 5);
        ASSERT_TRUE(drudge && warrior);
    }
    void TearDown() override
    {
        DungeonManager::players.clear();
        DungeonManager::cindralPlayables.clear();
        GameEffectFixture::TearDown();
    }

    Entities::NodePlayer* side = nullptr;
    Entities::INodeControllable* drudge = nullptr;
    Entities::INodeControllable* warrior = nullptr;
};

// What is tested: a unit entry's initiative with the enemy's first strike.
// Actions: per row, the first-strike value on the player's side, the battle's turn number, and
// the initiative of an entry of 600 asked for an execution number.
// Expected: plus or minus 50000 only for an enemy unit's execution 0 up to turn 1 with a value
// that is not 0; 600 everywhere else.
TEST_F(TurnEntityRulesTest, TheEnemysFirstStrikeMovesItsFirstTurnOnly)
{
    struct Row {
        const char* what;
        bool enemy;
        int stored;
        int turn;
        int execution;
        int expected;
    };
    const Row rows[] = {
        {"enemy, malus, turn 1, first execution", true, 1, 1, 0, 50600},
        {"enemy, malus, before the first turn", true, 1, 0, 0, 50600},
        {"enemy, bonus of the player", true, -1, 1, 0, 600 - 50000},
        {"enemy, turn 2", true, 1, 2, 0, 600},
        {"enemy, a later execution", true, 1, 1, 1, 600},
        {"enemy, the plain initiative", true, 1, 1, INT_MAX, 600},
        {"enemy, no first strike", true, 0, 1, 0, 600},
        {"the player's unit", false, 1, 1, 0, 600},
        {"the player's unit, bonus of the player", false, -1, 1, 0, 600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        side->GetNodePlayerData()->vexilInitiativeInNextBattle = row.stored;
        turnManager->SetNbTurn(row.turn);
        Battle::TurnEntityControllable entry(row.enemy ? warrior : drudge);
        entry.SetInitiative(600);
        EXPECT_EQ(entry.GetInitiative(row.execution), row.expected);
    }
    Battle::TurnEntityControllable unbound;
    unbound.SetInitiative(600);
    side->GetNodePlayerData()->vexilInitiativeInNextBattle = 1;
    turnManager->SetNbTurn(1);
    EXPECT_EQ(unbound.GetInitiative(0), 600) << "an entry without its unit gets no bonus";
}

// What is tested: when the reinforcement phase may act.
// Actions: per row, the units waiting outside the battle, the boss, the entry's execution count
// and the offset asked.
// Expected: never with no execution and no offset, never while the boss stands unactivated,
// otherwise only while a live unit waits outside the battle.
TEST_F(TurnEntityRulesTest, TheReinforcementActsWhileAUnitWaitsOutsideTheBattle)
{
    auto waitingData = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
    auto* waiting = Spawn<Entities::Drudge>(waitingData, "Waiting", 12, 5, cindral);
    ASSERT_NE(waiting, nullptr);
    DungeonManager::AddCindralPlayable(dynamic_cast<Entities::INodePlayable*>(drudge));
    DungeonManager::AddCindralPlayable(dynamic_cast<Entities::INodePlayable*>(waiting));
    const auto setWaiting = [&](bool outside, bool dead) {
        waiting->SetActive(!outside);
        dynamic_cast<Entities::INodeDestroyable*>(waiting)->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, dead ? 0 : 5);
    };
    struct Row {
        const char* what;
        bool outside;
        bool dead;
        int executed;
        int offset;
        bool expected;
    };
    const Row rows[] = {
        {"first full turn", true, false, 0, 0, false},
        {"previewed a turn on", true, false, 0, 1, true},
        {"second full turn", true, false, 1, 0, true},
        {"every unit deployed", false, false, 1, 0, false},
        {"the one waiting is dead", true, true, 1, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setWaiting(row.outside, row.dead);
        Battle::TurnEntityReinforcement entry;
        entry.nbExecuted = row.executed;
        EXPECT_EQ(entry.CanExecute(row.offset), row.expected);
    }

    setWaiting(true, false);
    auto* boss = dynamic_cast<Entities::NodeVexilOrrivax*>(Spawn<Entities::VexilOrrivax>(
        content.Named<Entities::VexilOrrivaxDataBase>("VexilOrrivax_Default"), "Orrivax", 20, 5, vexil));
    ASSERT_NE(boss, nullptr);
    boss->RefreshSearch();
    auto data = std::dynamic_pointer_cast<Entities::NodeVexilOrrivaxData>(boss->Data());
    ASSERT_NE(data, nullptr);
    Battle::TurnEntityReinforcement entry;
    entry.nbExecuted = 1;
    data->isActivated = false;
    EXPECT_FALSE(entry.CanExecute(0)) << "the boss not yet activated";
    data->isActivated = true;
    EXPECT_TRUE(entry.CanExecute(0)) << "the boss activated";
}

} // namespace
