#include "blackbox/GameEffectFixture.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "data/Buff.h"
#include "data/BuffPlayer.h"
#include "entities/INodeBuffable.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/util/Guid.h"
#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/exploration/DungeonManager.h"

#include "blackbox/StandInCalls.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

namespace Battle = Cindral::Dungeon::Battle;
namespace Data = Cindral::Dungeon::Data;
namespace Entities = Cindral::Dungeon::Entities;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::Exploration::DungeonManager;
using Entry = std::shared_ptr<Battle::ITurnEntity>;

Entry Plain(int initiative) { return std::make_shared<Battle::TurnEntity>(initiative); }

// A battle with the player's side node, a drudge of the player's and a vexil warrior.
class TurnManagerTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        side = scene->CreateGameObject("Side Cindral")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
        drudgeData = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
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

    static void SetInitiative(Entities::INodeControllable* unit, float value)
    {
        unit->GetAttributes().Get<Data::AttributeInitiative>()->SetValue(value);
    }
    // The list's position of the entry, -1 when it is not listed.
    int IndexOf(const Entry& entry) const
    {
        const auto& list = turnManager->turnEntities;
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at] == entry) return static_cast<int>(at);
        }
        return -1;
    }

    Entities::NodePlayer* side = nullptr;
    std::shared_ptr<Entities::DrudgeDataBase> drudgeData;
    Entities::INodeControllable* drudge = nullptr;
    Entities::INodeControllable* warrior = nullptr;
};

// What is tested: a unit entry's initiative taken from the unit's Initiative attribute.
// Actions: per row, the attribute value, then a new entry for the unit.
// Expected: truncated toward zero and times 100; a value out of range saturates and one that is
// no number gives 0, each with a warning; in-range values warn nothing.
TEST_F(TurnManagerTest, AUnitEntrysInitiativeIsItsTruncatedAttributeTimes100)
{
    struct Row {
        const char* what;
        float attribute;
        int expected;
        bool warned;
    };
    const Row rows[] = {
        {"7.9", 7.9f, 700, false},
        {"-2.5", -2.5f, -200, false},
        {"0", 0.0f, 0, false},
        {"too large", 1.0e9f, INT_MAX, true},
        {"too small", -1.0e9f, INT_MIN, true},
        {"infinite", std::numeric_limits<float>::infinity(), INT_MAX, true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetInitiative(drudge, row.attribute);
        log.entries.clear();
        Battle::TurnEntityControllable entry(drudge);
        EXPECT_EQ(entry.initiative, row.expected);
        EXPECT_EQ(log.Count(LogType::Warning, {"Initiative"}), row.warned ? 1 : 0);
    }
}

// What is tested: the order built for a battle.
// Actions: three units of attribute 5, 7 and 5 (in that order), the enemy one with a first strike.
// Expected: the three fixed entries around the units by initiative, equal ones in list order;
// the first strike plays no part in the set-up.
TEST_F(TurnManagerTest, TheSetUpSortsByInitiativeKeepingEqualOnesInOrder)
{
    auto* second = Spawn<Entities::Drudge>(drudgeData, "Second", 11, 5, cindral);
    ASSERT_NE(second, nullptr);
    SetInitiative(drudge, 5);
    SetInitiative(warrior, 7);
    SetInitiative(second, 5);
    side->GetNodePlayerData()->vexilInitiativeInNextBattle = 1;
    turnManager->SetupTurnEntities({drudge, warrior, second});

    const auto& list = turnManager->turnEntities;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], turnManager->vexilActivity);
    EXPECT_EQ(list[1], turnManager->reinforcement);
    const Entities::INodeControllable* units[] = {warrior, drudge, second};
    const int initiatives[] = {700, 500, 500};
    for (int at = 0; at < 3; ++at) {
        auto entry = std::dynamic_pointer_cast<Battle::TurnEntityControllable>(list[static_cast<std::size_t>(at + 2)]);
        ASSERT_NE(entry, nullptr) << at;
        EXPECT_EQ(entry->NodeControllable(), units[at]) << at;
        EXPECT_EQ(entry->initiative, initiatives[at]) << at;
    }
    EXPECT_EQ(list[5], turnManager->endTurn);
    EXPECT_EQ(turnManager->vexilActivity->initiative, 2147482647);
    EXPECT_EQ(turnManager->reinforcement->initiative, 2147481647);
    EXPECT_EQ(turnManager->endTurn->initiative, -2147482648);
}

// What is tested: the choice of the next entry among plain entries.
// Actions: per row, a list of initiatives with executed and delayed marks.
// Expected: the highest initiative less the list position; executed ones skipped; delayed ones
// after every other but the end of the full turn, in the order they were delayed; with every
// entry executed, the error and the first entry.
TEST_F(TurnManagerTest, TheNextEntryHasTheHighestKey)
{
    constexpr int kEnd = Battle::TurnEntityEndTurn::INITIATIVE;
    struct Item {
        int initiative;
        bool executed = false;
        int delayIndex = -1;
    };
    struct Row {
        const char* what;
        std::vector<Item> items;
        int expected;
        bool error;
    };
    const Row rows[] = {
        {"500 at 3 before 501 at 5", {{900, true}, {900, true}, {900, true}, {500}, {100}, {501}}, 3, false},
        {"one place is worth 1", {{502}, {501}, {501}}, 0, false},
        {"executed ones skipped", {{700, true}, {500}, {300}}, 1, false},
        {"a delayed one after the others", {{700, false, 0}, {-400000}, {kEnd}}, 1, false},
        {"a delayed one before the end", {{700, false, 0}, {kEnd}}, 0, false},
        {"delayed ones in delay order", {{700, false, 1}, {600, false, 0}, {kEnd}}, 1, false},
        {"all executed", {{700, true}, {kEnd, true}}, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Battle::TurnManager::TurnEntities list;
        for (const Item& item : row.items) {
            auto entry = Plain(item.initiative);
            entry->IsExecuted(item.executed);
            if (item.delayIndex >= 0) {
                entry->IsDelayed(true);
                entry->DelayIndex(item.delayIndex);
            }
            list.push_back(entry);
        }
        turnManager->SetTurnEntities(list);
        log.entries.clear();
        EXPECT_EQ(IndexOf(turnManager->GetNextTurnEntity()), row.expected);
        EXPECT_EQ(log.Count(LogType::Error, {"No turn entity available!!!"}), row.error ? 1 : 0);
    }
    turnManager->SetTurnEntities({});
    EXPECT_EQ(turnManager->GetNextTurnEntity(), nullptr) << "an empty list gives none";
}

// What is tested: the enemy's first strike in the choice of the next entry.
// Actions: per row, the first-strike value, the turn number, the enemy entry's executions and
// the player's entry's initiative and state; the order is player, enemy (600), a delayed entry,
// the end of the full turn.
// Expected: the enemy moves by 50000 only in its first turn of full turn 1, and even behind
// every player entry it still comes before the delayed entry and the end.
TEST_F(TurnManagerTest, TheFirstStrikeMovesTheEnemyInTheChoice)
{
    struct Row {
        const char* what;
        int stored;
        int turn;
        int enemyExecutions;
        int playerInitiative;
        bool playerExecuted;
        bool enemyFirst;
    };
    const Row rows[] = {
        {"+1 in turn 1", 1, 1, 0, 700, false, true},
        {"+1 in turn 2", 1, 2, 0, 700, false, false},
        {"+1 at execution 1", 1, 1, 1, 700, false, false},
        {"-1 in turn 1", -1, 1, 0, 500, false, false},
        {"-1 in turn 2", -1, 2, 0, 500, false, true},
        {"-1, the player done", -1, 1, 0, 500, true, true},
        {"none", 0, 1, 0, 500, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        side->GetNodePlayerData()->vexilInitiativeInNextBattle = row.stored;
        turnManager->SetNbTurn(row.turn);
        auto player = std::make_shared<Battle::TurnEntityControllable>(drudge);
        player->SetInitiative(row.playerInitiative);
        player->IsExecuted(row.playerExecuted);
        auto enemy = std::make_shared<Battle::TurnEntityControllable>(warrior);
        enemy->SetInitiative(600);
        enemy->nbExecuted = row.enemyExecutions;
        auto delayed = Plain(900);
        delayed->IsDelayed(true);
        turnManager->SetTurnEntities({player, enemy, delayed, std::make_shared<Battle::TurnEntityEndTurn>()});
        EXPECT_EQ(turnManager->GetNextTurnEntity(), row.enemyFirst ? Entry(enemy) : Entry(player));
    }
}

// What is tested: the end of the full turn in a long order.
// Actions: the fixed entries and 2,997 unit-like entries; entries chosen and marked executed
// one after the other.
// Expected: the end of the full turn comes last (its key is below the 32-bit range).
TEST_F(TurnManagerTest, ALongOrderStillEndsWithTheEndOfTheFullTurn)
{
    Battle::TurnManager::TurnEntities list{turnManager->vexilActivity, turnManager->reinforcement};
    for (int at = 0; at < 2997; ++at) list.push_back(Plain(at % 7 * 100));
    list.push_back(turnManager->endTurn);
    turnManager->SetTurnEntities(list);
    Entry last;
    for (std::size_t chosen = 0; chosen < list.size(); ++chosen) {
        last = turnManager->GetNextTurnEntity();
        ASSERT_FALSE(last->IsExecuted()) << chosen;
        last->IsExecuted(true);
    }
    EXPECT_EQ(last, Entry(turnManager->endTurn));
}

// What is tested: where a new entry would go, and the insertions and removal.
// Actions: the order activity, reinforcement, 700, 500, 300, end; per row, the new entry's
// initiative asked before and after.
// Expected: before: the last of the leading entries at least as high; after: the last lower one;
// with none, the error and the first entry.
TEST_F(TurnManagerTest, InsertionsFallByInitiative)
{
    auto e700 = Plain(700), e500 = Plain(500), e300 = Plain(300);
    const Battle::TurnManager::TurnEntities order{turnManager->vexilActivity, turnManager->reinforcement, e700, e500, e300,
                                                  turnManager->endTurn};
    struct Row {
        const char* what;
        int initiative;
        int before;
        int after;
        int errors;
    };
    const Row rows[] = {
        {"500", 500, 3, 5, 0},
        {"800", 800, 1, 5, 0},
        {"above all", INT_MAX, 0, 5, 1},
        {"below all", INT_MIN, 5, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        turnManager->SetTurnEntities(order);
        log.entries.clear();
        Battle::TurnEntity added(row.initiative);
        EXPECT_EQ(IndexOf(turnManager->GetBeforeTurnEntityIfInsert(added)), row.before);
        EXPECT_EQ(IndexOf(turnManager->GetAfterTurnEntityIfInsert(added)), row.after);
        EXPECT_EQ(log.Count(LogType::Error, {"No turn entity available!!!"}), row.errors);
    }

    struct Place {
        const char* what;
        bool after;
        Entry anchor;
        int expected;
    };
    const Place places[] = {
        {"after the 500", true, e500, 4},
        {"after one not listed", true, Plain(1), 2},
        {"before the 300", false, e300, 4},
        {"before one not listed", false, Plain(1), 5},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        turnManager->SetTurnEntities(order);
        auto added = Plain(500);
        if (place.after) turnManager->AddTurnEntityAfter(added, place.anchor);
        else turnManager->AddTurnEntityBefore(added, place.anchor);
        EXPECT_EQ(IndexOf(added), place.expected);
        EXPECT_EQ(turnManager->turnEntities.size(), order.size() + 1);
    }

    turnManager->SetTurnEntities(order);
    turnManager->RemoveTurnEntity(Plain(500));
    EXPECT_EQ(turnManager->turnEntities, order) << "removing one not listed changes nothing";
    turnManager->RemoveTurnEntity(e500);
    EXPECT_EQ(IndexOf(e500), -1);
    EXPECT_EQ(turnManager->turnEntities.size(), order.size() - 1);
}

// What is tested: the turn number, the autosave flag, Clear and Clean, and a timed buff's count.
// Expected: as each operation says.
TEST_F(TurnManagerTest, TurnNumberAndResets)
{
    EXPECT_EQ(turnManager->GetTurnNumber(), 0);
    EXPECT_FALSE(turnManager->IsFirstTurn()) << "before the first full turn";
    turnManager->CreateTurn();
    EXPECT_TRUE(turnManager->IsFirstTurn());
    EXPECT_TRUE(turnManager->needAutosave);
    turnManager->needAutosave = false;
    turnManager->CreateTurn();
    EXPECT_FALSE(turnManager->IsFirstTurn());
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    EXPECT_TRUE(turnManager->needAutosave);

    turnManager->SetupTurnEntities({drudge});
    turnManager->SetTurnEntity(turnManager->turnEntities[2]);
    turnManager->Clear();
    EXPECT_EQ(turnManager->GetTurnNumber(), 0);
    EXPECT_EQ(turnManager->turnEntities.size(), 4u) << "Clear keeps the list";
    EXPECT_NE(turnManager->GetCurrentTurnEntity(), nullptr) << "and the current entry";

    const auto oldEnd = turnManager->endTurn;
    oldEnd->Execute();
    turnManager->CreateTurn();
    turnManager->Clean();
    EXPECT_EQ(turnManager->GetTurnNumber(), 0);
    EXPECT_TRUE(turnManager->turnEntities.empty());
    EXPECT_EQ(turnManager->GetCurrentTurnEntity(), nullptr);
    EXPECT_FALSE(turnManager->needAutosave);
    ASSERT_TRUE(turnManager->vexilActivity && turnManager->reinforcement && turnManager->endTurn);
    EXPECT_NE(turnManager->endTurn, oldEnd) << "fresh fixed entries";
    EXPECT_EQ(turnManager->endTurn->GetNbExecution(), 0);
    EXPECT_EQ(turnManager->endTurn->initiative, Battle::TurnEntityEndTurn::INITIATIVE);

    struct Row {
        int executed;
        bool expected;
    };
    for (const Row row : {Row{0, false}, Row{1, false}, Row{2, true}, Row{3, true}}) {
        Battle::TurnEntityTimelineBuff timed(nullptr, nullptr, 500, 2);
        timed.nbExecuted = row.executed;
        EXPECT_EQ(timed.CanExecute(0), row.expected) << row.executed;
    }
}

// What is tested: the order through the battle save and back.
// Actions: an order with every fixed kind (the end of the full turn twice), two entries of the
// warrior (one of them the boss kind), the entry of a unit that is gone, which is current, and
// the timed-buff entries of the warrior, of the gone unit and of the player's side; written and
// read through the save's types, set on the manager, then loaded.
// Expected: the turn number, every field and class read back; unit entries find their unit; the
// fixed fields point at the list's entries, the last of each kind; the gone unit's entry is
// dropped with a warning naming its GUID, and none is current; its timed-buff entry stays,
// without a unit, and removes nothing once its rounds are over.
TEST_F(TurnManagerTest, TheOrderGoesThroughTheBattleSave)
{
    warrior->Get()->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
    warrior->Get()->RefreshSearch();
    auto unit = std::make_shared<Battle::TurnEntityControllable>(warrior);
    ASSERT_NE(unit->nodeControllableGuid, Brasswick::Engine::Guid().ToString()) << "the warrior has its id";
    unit->SetInitiative(1234);
    unit->IsExecuted(true);
    unit->nbExecuted = 3;
    unit->IsDelayed(true);
    unit->DelayIndex(1);
    auto boss = std::make_shared<Battle::TurnEntityControllableOrrivax>(warrior);
    boss->type = Battle::TurnEntityControllableOrrivax::TYPE::SPAWN_FIREBALL_MOVEABLE;
    auto gone = std::make_shared<Battle::TurnEntityControllable>();
    const std::string goneGuid = Brasswick::Engine::Guid::New().ToString();
    gone->nodeControllableGuid = goneGuid;
    auto* warriorBuffs = dynamic_cast<Entities::INodeBuffable*>(warrior);
    ASSERT_NE(warriorBuffs, nullptr);
    const auto foresight = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName("Buff", "Buff_Foresight"));
    const auto watchfire =
        std::dynamic_pointer_cast<Data::BuffPlayer>(content.registry.FindByName("BuffPlayerOnly", "BuffPlayerOnly_Watchfire"));
    ASSERT_TRUE(foresight && watchfire);
    auto heldCopy = foresight->Clone();
    heldCopy->instanceNumber = 3;
    auto timed = std::make_shared<Battle::TurnEntityTimelineBuff>(warriorBuffs, heldCopy, 1234, 2);
    timed->nbExecuted = 1;
    auto goneTimed = std::make_shared<Battle::TurnEntityTimelineBuff>(nullptr, foresight->Clone(), 700, 1);
    goneTimed->nodeBuffableGuid = goneGuid;
    goneTimed->nbExecuted = 1;
    auto sideTimed = std::make_shared<Battle::TurnEntityTimelineBuffPlayer>(Entities::Faction::TYPE::CINDRAL, watchfire, 650, 3);
    auto state = std::make_shared<Cindral::Saves::SaveDataBattleState>();
    state->nbTurn = 4;
    state->turnEntities = {std::make_shared<Battle::TurnEntityVexilActivity>(), std::make_shared<Battle::TurnEntityReinforcement>(),
                           unit, gone, boss, timed, goneTimed, sideTimed, std::make_shared<Battle::TurnEntityEndTurn>(),
                           std::make_shared<Battle::TurnEntityEndTurn>()};
    state->currentTurnEntity = gone;

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Brasswick::Engine::SerializedData out;
    const auto written = serializer.Serialize(state, out);
    ASSERT_TRUE(written.ok) << written.error;
    std::shared_ptr<Cindral::Saves::SaveDataBattleState> read;
    const auto result = serializer.Deserialize(out.json, out.references, read);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->turnEntities.size(), state->turnEntities.size());
    EXPECT_EQ(read->nbTurn, 4);
    EXPECT_EQ(read->currentTurnEntity, read->turnEntities[3]);
    for (std::size_t at = 0; at < state->turnEntities.size(); ++at) {
        const auto& before = *state->turnEntities[at];
        const auto& after = *read->turnEntities[at];
        SCOPED_TRACE(at);
        EXPECT_EQ(typeid(after), typeid(before));
        const auto& plainBefore = dynamic_cast<const Battle::TurnEntity&>(before);
        const auto& plainAfter = dynamic_cast<const Battle::TurnEntity&>(after);
        EXPECT_EQ(plainAfter.initiative, plainBefore.initiative);
        EXPECT_EQ(plainAfter.isExecuted, plainBefore.isExecuted);
        EXPECT_EQ(plainAfter.nbExecuted, plainBefore.nbExecuted);
        EXPECT_EQ(plainAfter.delayed, plainBefore.delayed);
        EXPECT_EQ(plainAfter.delayedIndex, plainBefore.delayedIndex);
        if (auto* unitBefore = dynamic_cast<const Battle::TurnEntityControllable*>(&before)) {
            EXPECT_EQ(dynamic_cast<const Battle::TurnEntityControllable&>(after).nodeControllableGuid,
                      unitBefore->nodeControllableGuid);
        }
    }
    EXPECT_EQ(std::dynamic_pointer_cast<Battle::TurnEntityControllableOrrivax>(read->turnEntities[4])->type,
              Battle::TurnEntityControllableOrrivax::TYPE::SPAWN_FIREBALL_MOVEABLE);
    const auto timedRead = std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuff>(read->turnEntities[5]);
    ASSERT_TRUE(timedRead && timedRead->GetBuff());
    EXPECT_EQ(timedRead->nodeBuffableGuid, unit->nodeControllableGuid);
    EXPECT_EQ(timedRead->nbRound, 2);
    EXPECT_TRUE(timedRead->GetBuff()->Equals(*heldCopy));
    EXPECT_EQ(timedRead->GetBuff()->instanceNumber, 3);
    const auto sideRead = std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuffPlayer>(read->turnEntities[7]);
    ASSERT_TRUE(sideRead && sideRead->GetBuff());
    EXPECT_EQ(sideRead->faction, Entities::Faction::TYPE::CINDRAL);
    EXPECT_EQ(sideRead->nbRound, 3);
    EXPECT_TRUE(sideRead->GetBuff()->Equals(*watchfire));

    turnManager->SetNbTurn(read->nbTurn);
    turnManager->SetTurnEntities(read->turnEntities);
    turnManager->SetTurnEntity(read->currentTurnEntity);
    log.entries.clear();
    turnManager->Load();

    const auto& list = turnManager->turnEntities;
    ASSERT_EQ(list.size(), 9u) << "the gone unit's entry is dropped";
    EXPECT_EQ(IndexOf(read->turnEntities[3]), -1);
    EXPECT_EQ(turnManager->GetCurrentTurnEntity(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, {goneGuid}), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Battle::TurnEntityControllable>(list[2])->NodeControllable(), warrior);
    EXPECT_EQ(std::dynamic_pointer_cast<Battle::TurnEntityControllable>(list[3])->NodeControllable(), warrior);
    EXPECT_EQ(Entry(turnManager->vexilActivity), list[0]);
    EXPECT_EQ(Entry(turnManager->reinforcement), list[1]);
    EXPECT_EQ(std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuff>(list[4])->NodeBuffable(), warriorBuffs);
    const auto goneTimedRead = std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuff>(list[5]);
    ASSERT_NE(goneTimedRead, nullptr) << "a timed-buff entry stays";
    EXPECT_EQ(goneTimedRead->NodeBuffable(), nullptr);
    Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    const auto goneEnd = goneTimedRead->GetTaskEnd();
    ASSERT_NE(goneEnd, nullptr) << "its rounds are over";
    Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(Cindral::Dungeon::Blackbox::BlackboxManager::Execute(goneEnd));
    EXPECT_NE(IndexOf(goneTimedRead), -1) << "it stays in the order";
    EXPECT_TRUE(Cindral::Dungeon::Blackbox::StandInCalls::Notes().empty()) << "no removal and no restart of the loop";
    EXPECT_EQ(Entry(turnManager->endTurn), list[8]) << "the last of its kind";
    EXPECT_EQ(turnManager->GetTurnNumber(), 4);
}

// What is tested: the turn order of the shipped battle configuration scene.
// Actions: load "BattleConfig", then unload it.
// Expected: the battle object holds the turn manager, published on waking with a new manager's
// state and no warning; unloading unsets it.
TEST(TurnManagerSceneTest, TheShippedBattleSceneHoldsTheTurnOrder)
{
    namespace Engine = Brasswick::Engine;
    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    Battle::BattleManager::turnManager = nullptr;
    std::string error;
    ASSERT_NE(app.Scenes().LoadScene("BattleConfig", Engine::LoadSceneMode::Additive, &error), nullptr) << error;
    Battle::TurnManager* manager = Battle::BattleManager::turnManager;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject(), Battle::BattleManager::go.Get());
    EXPECT_EQ(manager->GetTurnNumber(), 0);
    EXPECT_TRUE(manager->turnEntities.empty());
    EXPECT_TRUE(manager->vexilActivity && manager->reinforcement && manager->endTurn);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    app.Scenes().UnloadSceneAsync("BattleConfig");
    app.Tick();
    EXPECT_EQ(Battle::BattleManager::turnManager, nullptr);
}

} // namespace
