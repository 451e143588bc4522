#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "entities/INodeAwakable.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "tasks/buffs/TaskNodeBattleEnd.h"
#include "tasks/buffs/TaskNodeBattleStart.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"
#include "tasks/buffs/TaskNodeBattleTurnEnd.h"
#include "tasks/buffs/TaskNodeDespawn.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <functional>
#include <gtest/gtest.h>

namespace NodeLifecycleTests {
namespace {

using namespace Cindral::Dungeon::Buffs::Tasks;
using Battle::BattleManager;
using Strings = std::vector<std::string>;
using Brasswick::Engine::LogType;

// What the events change and start, as the actions, tasks and steps note it.
const Strings kEffects{"Action", "TaskBattleRevive", "TaskINode", "TaskBuff", "Step"};
// The life-bar steps, read from the lanes.
const Strings kLifeBarSteps{"StepHUDINodeDestroyableHealthHide", "StepHUDINodeDestroyableHealthReveal",
                            "StepHUDINodeDestroyableHealthUnreveal", "StepHUDINodeDestroyableHealthRefresh",
                            "StepHUDINodeDestroyableHealthSetStateNormal",
                            "StepHUDINodeDestroyableHealthSetStateRegenerate"};
// The unit state steps, read from the lanes.
const Strings kUnitStateSteps{"StepNodeHudDisable", "StepINodeBuffableBuffListShow", "StepINodeBuffableAdd",
                              "StepINodeBuffableRemove", "StepINodeBuffableRemoveAll", "StepINodeBuffableRefresh",
                              "StepINodeObstacleDisable"};

// An object the awakening gauge wakes at its level, on the object of a bare grid node.
class Sleeper : public Brasswick::Engine::Component, public Entities::INodeAwakable {
public:
    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override { awake = value; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return level; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

    bool awake = false;
    Exploration::AWAKE_LEVEL level = Exploration::AWAKE_LEVEL::LEVEL_0;
};

class NodeLifecycleEventsTest : public NodeLifecycleFixture {
protected:
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }
    void TearDown() override
    {
        BattleManager::turnManager = nullptr;
        // The gauge a mission starts with, not none: later tests read the default one.
        DungeonManager::dungeonAwakeGauge = std::make_shared<Exploration::DungeonAwakeGauge>();
        NodeLifecycleFixture::TearDown();
    }

    // The notes of what the task changed and started, then the life-bar steps it queued.
    Strings Effects(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        StandInCalls::Clear();
        lanes.Clear();
        EXPECT_TRUE(lanes.Run(*app, std::move(task)));
        Strings effects = Notes(kEffects);
        for (const std::string& bar : lanes.TextsOf(kLifeBarSteps)) effects.push_back(bar);
        for (const std::string& state : lanes.TextsOf(kUnitStateSteps)) effects.push_back(state);
        return effects;
    }

    // The turn-bar refreshes queued by the last task run, each one played by now.
    std::size_t BarRefreshes() const
    {
        const auto refreshes = lanes.Of<Timelines::StepUITurnEntitiesRefresh>();
        for (const auto& entry : refreshes) EXPECT_TRUE(entry.step->IsCompleted()) << "the refresh has played";
        return refreshes.size();
    }

    LaneReader lanes;
};

TEST_F(NodeLifecycleEventsTest, EachEventResetsWhatItsHandlersReset)
{
    // What: the battle and turn events of an enemy warrior (a controllable, skillable, destroyable,
    // buffable unit) whose skills were used, cooling down, and whose turn is over. Actions: each
    // event run once on that state. Expected: the battle's start and end block its cells, ready
    // its skills and clear every use count; a turn's beginning brings the skills a turn closer and
    // clears the turn's counts only; a turn's end changes nothing, and the revival countdown at a
    // turn's beginning leaves the living warrior alone; its initialisation enables a skill that
    // was switched off.
    const auto counters = NodeSkillCounters::Of(warrior);
    ASSERT_FALSE(counters.empty());
    const auto used = [&] {
        for (auto* cell : warrior->GetGridNodes()) cell->SetWalkable(true, true);
        for (const auto& skill : counters) {
            auto& data = *skill->GetData();
            data.cooldown = 2;
            data.nbUse = 1.0f;
            data.nbUseInTurn = 1;
            data.nbUseInFight = 1;
            data.hasOpportunityAttack = true;
        }
        warrior->DoAction();
        warrior->SetEndedTurn(true);
    };
    struct State {
        bool cellsWalkable;
        int cooldown;
        int nbUseInTurn;
        int nbUseInFight;
        bool turnEnded;
    };
    using Make = std::function<std::shared_ptr<Blackbox::Tasks::ITask>()>;
    const struct {
        const char* event;
        Make make;
        State after;
    } rows[] = {
        {"battle start", [&] { return std::make_shared<TaskNodeBattleStart>(warrior); }, {false, 0, 0, 0, false}},
        {"turn begin", [&] { return std::make_shared<TaskNodeBattleTurnBegin>(warrior); }, {true, 1, 0, 1, false}},
        {"turn end", [&] { return std::make_shared<TaskNodeBattleTurnEnd>(warrior); }, {true, 2, 1, 1, true}},
        {"battle end", [&] { return std::make_shared<TaskNodeBattleEnd>(warrior); }, {false, 0, 0, 0, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        used();
        const int actions = warrior->GetNbAction();
        EXPECT_TRUE(Effects(row.make()).empty());
        for (const auto* cell : warrior->GetGridNodes()) EXPECT_EQ(cell->Walkable(), row.after.cellsWalkable);
        for (const auto& skill : counters) {
            const auto& data = *skill->GetData();
            EXPECT_EQ(data.cooldown, row.after.cooldown);
            EXPECT_EQ(data.nbUseInTurn, row.after.nbUseInTurn);
            EXPECT_FLOAT_EQ(data.nbUse, static_cast<float>(row.after.nbUseInTurn));
            EXPECT_EQ(data.hasOpportunityAttack, row.after.nbUseInTurn != 0);
            EXPECT_EQ(data.nbUseInFight, row.after.nbUseInFight);
        }
        EXPECT_EQ(warrior->HasEndedTurn(), row.after.turnEnded);
        EXPECT_EQ(warrior->GetNbAction(), row.after.turnEnded ? actions : 0);
    }
    // Tasks and actions note when they run, steps when the timeline plays them: read apart.
    // A skill switched off before the set-up is enabled by it.
    ASSERT_FALSE(warrior->GetSkills().GetAllSkills().empty());
    const auto switchedOff = warrior->GetSkills().GetAllSkills().front();
    warrior->GetSkills().Disable(switchedOff);
    Effects(std::make_shared<TaskNodeInit>(warrior));
    EXPECT_TRUE(Notes({"Action", "Task"}).empty());
    EXPECT_TRUE(warrior->GetSkills().IsEnabled(switchedOff));
    EXPECT_TRUE(warrior->GetSkills().GetDisabledSkills().empty());
    EXPECT_EQ(lanes.TextsOf(Strings{"StepINodeBuffableBuffListShow", "StepHUDINodeDestroyableHealthUnreveal",
                                    "StepHUDINodeDestroyableHealthSetStateNormal",
                                    "StepHUDINodeDestroyableHealthSetStateRegenerate"}),
              (Strings{"StepINodeBuffableBuffListShow Warrior", "StepHUDINodeDestroyableHealthUnreveal Warrior",
                       "StepHUDINodeDestroyableHealthSetStateNormal Warrior"}))
        << "buff list, hidden values for an unscanned enemy, then the life update";
    EXPECT_EQ(lanes.TextsOf(MarkStepText::kCognitionBars), (Strings{"StepHUDTacticalPointBarHide Warrior"}))
        << "a living enemy offers no cognition: its bar hidden";
}

TEST_F(NodeLifecycleEventsTest, AnEventOnNoNodeOrOnANodeWithoutItsCapabilitiesEndsAtOnce)
{
    // What: events on a bare grid node and on no node. Expected: both end, with no effect.
    auto* bare = scene->CreateGameObject("Bare")->AddComponent<Entities::Node>();
    EXPECT_TRUE(Effects(std::make_shared<TaskNodeBattleStart>(bare)).empty());
    EXPECT_TRUE(Effects(std::make_shared<TaskNodeBattleEnd>(nullptr)).empty());
    EXPECT_EQ(Effects(std::make_shared<TaskNodeDespawn>(bare)), (Strings{"StepNodeHudDisable Bare"}));
}

TEST_F(NodeLifecycleEventsTest, TheBattlesEndKeepsOnlyLastingBuffsAndOnlyTheyGiveTheirEndBonus)
{
    // What: a warrior holding two lasting buffs (turn count -1, one with an end-of-battle bonus),
    // a counted one with such a bonus (3) and one of count -2. Actions: the battle's end.
    // Expected: the counted and the -2 buffs are gone and never fire; the lasting bonus fires.
    // Both bonuses stand as after one attack, so a bonus that fires is back to 0.
    const auto lasting = std::dynamic_pointer_cast<Data::BuffMorvaneThrandelDamageUpAfterAttack>(
        Hold(*warrior, "BuffMorvaneThrandelDamageUpAfterAttack", "BuffMorvaneThrandelDamageUp_Escalation"));
    const auto counted = std::dynamic_pointer_cast<Data::BuffMorvaneThrandelCriticalUpAfterAttack>(
        Hold(*warrior, "BuffMorvaneThrandelCriticalUpAfterAttack", "BuffMorvaneThrandelCriticalUp_Fleeting"));
    ASSERT_TRUE(lasting && counted);
    lasting->damageBonus = lasting->damageUpAfterAttack;
    counted->criticalBonus = counted->criticalUpAfterAttack;
    // Content never ships a count of -2 (it warns on load); a held copy may carry one.
    if (const auto undying = Hold(*warrior, "Buff", "Buff_Fervour")) undying->nbTurn = -2;
    Hold(*warrior, "BuffAutoCritical", "BuffAutoCritical_WeaponMastery");

    const Strings effects = Effects(std::make_shared<TaskNodeBattleEnd>(warrior));

    EXPECT_EQ(Held(*warrior), (Strings{"BuffMorvaneThrandelDamageUp_Escalation", "BuffAutoCritical_WeaponMastery"}));
    EXPECT_EQ(lasting->damageBonus, 0);
    EXPECT_EQ(counted->criticalBonus, counted->criticalUpAfterAttack);
    EXPECT_FALSE(effects.empty());
}

TEST_F(NodeLifecycleEventsTest, DespawnTakesEveryBuffAndDisintegratesOnlyEnemies)
{
    // What: the despawn of an enemy warrior and of a warrior of the player's side, each holding a
    // lasting and a counted buff, with a turn order. Expected: both lose their HUD, turns and every
    // buff; only the enemy disintegrates (its cell freed) and leaves play.
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    BattleManager::turnManager = turns;
    auto* ally = SpawnWarrior("Ally", 2, 5, false);
    ASSERT_NE(ally, nullptr);
    for (auto* unit : {static_cast<Entities::INodeBuffable*>(warrior), static_cast<Entities::INodeBuffable*>(ally)}) {
        Hold(*unit, "BuffAutoCritical", "BuffAutoCritical_WeaponMastery");
        Hold(*unit, "BuffAcid", "BuffAcid_Corrosion");
    }

    turns->SetTurnEntities(Battle::TurnManager::TurnEntities{std::make_shared<Battle::TurnEntityControllable>(warrior),
                                                             std::make_shared<Battle::TurnEntityControllable>(ally),
                                                             turns->endTurn});
    ASSERT_EQ(turns->GetTurnEntities(warrior).size(), 1u);
    // Both bodies block their cells, as in a battle.
    auto* enemyCell = warrior->GetGridNode();
    auto* allyCell = ally->GetGridNode();
    ASSERT_TRUE(enemyCell && allyCell);
    enemyCell->SetWalkable(false, true);
    allyCell->SetWalkable(false, true);

    Effects(std::make_shared<TaskNodeDespawn>(warrior));
    Frames(60);
    EXPECT_EQ(lanes.TextsOf(Strings{"StepNodeHudDisable"}), (Strings{"StepNodeHudDisable Warrior"}));
    EXPECT_EQ(BarRefreshes(), 1u) << "the turn bar shows the order without it";
    EXPECT_TRUE(turns->GetTurnEntities(warrior).empty()) << "out of the turn order";
    EXPECT_EQ(turns->GetTurnEntities(ally).size(), 1u);
    EXPECT_TRUE(Held(*warrior).empty());
    EXPECT_TRUE(enemyCell->Walkable());
    EXPECT_FALSE(Cindral::Config::Search::Nodes.Contains(warrior->Get()));

    Effects(std::make_shared<TaskNodeDespawn>(ally));
    Frames(60);
    EXPECT_EQ(lanes.TextsOf(Strings{"StepNodeHudDisable"}), (Strings{"StepNodeHudDisable Ally"}));
    EXPECT_EQ(BarRefreshes(), 1u) << "the turn bar shows the order without it";
    EXPECT_TRUE(turns->GetTurnEntities(ally).empty()) << "out of the turn order";
    EXPECT_TRUE(Held(*ally).empty());
    EXPECT_FALSE(allyCell->Walkable());
    EXPECT_TRUE(Cindral::Config::Search::Nodes.Contains(ally->Get()));
}

TEST_F(NodeLifecycleEventsTest, DespawnWithoutATurnOrderWarnsOnce)
{
    // The shipped battle scene brings its turn order; this battle has none.
    BattleManager::turnManager = nullptr;
    LogCapture log;
    Effects(std::make_shared<TaskNodeDespawn>(warrior));
    EXPECT_EQ(BarRefreshes(), 0u) << "no turn order to refresh";
    EXPECT_EQ(log.Count(LogType::Warning, {"TaskNodeDespawn", "Warrior"}), 1);
    EXPECT_FALSE(Cindral::Config::Search::Nodes.Contains(warrior->Get())) << "the despawn goes on";
}

TEST_F(NodeLifecycleEventsTest, AnAwakableObjectWakesOnceTheAlarmReachesItsLevel)
{
    // What: objects of awake levels 3 and 4 at alarm level 3. Actions: their init events.
    // Expected: the one at the alarm's level wakes, the one above it sleeps.
    DungeonManager::dungeonAwakeGauge = std::make_shared<Exploration::DungeonAwakeGauge>();
    DungeonManager::dungeonAwakeGauge->SetAwakeValue(Exploration::DungeonAwakeGauge::GetAwakeValue(Exploration::AWAKE_LEVEL::LEVEL_3));
    ASSERT_EQ(DungeonManager::dungeonAwakeGauge->GetCurrentAlarmLevel(), Exploration::AWAKE_LEVEL::LEVEL_3);
    const struct {
        Exploration::AWAKE_LEVEL level;
        bool awake;
    } rows[] = {{Exploration::AWAKE_LEVEL::LEVEL_3, true}, {Exploration::AWAKE_LEVEL::LEVEL_4, false}};
    for (const auto& row : rows) {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Sleeper");
        auto* node = object->AddComponent<Entities::Node>();
        auto* sleeper = object->AddComponent<Sleeper>();
        sleeper->level = row.level;
        sleeper->awake = !row.awake;
        Effects(std::make_shared<TaskNodeInit>(node));
        EXPECT_EQ(sleeper->awake, row.awake) << static_cast<int>(row.level);
    }
}

} // namespace
} // namespace NodeLifecycleTests
