#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "helpers/QueryStandIns.h"
#include "support/LaneReader.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/BuffMultiTask.h"
#include "data/EquipmentData.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "data/SkillData.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/unitturn/TaskINodeSkillableSkillActive.h"
#include "tasks/unitturn/TaskINodeSkillableSkillDeactive.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <optional>

namespace SkillTaskBaseTests {
namespace {

class SwitchOn : public UnitTurn::Tasks::TaskINodeSkillableSkillActive {
public:
    SwitchOn(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillActive(owner, skill) {}
};
class SwitchOff : public UnitTurn::Tasks::TaskINodeSkillableSkillDeactive {
public:
    SwitchOff(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillDeactive(owner, skill) {}
};

std::vector<std::string> HeldNames(Entities::INodeBuffable& unit)
{
    std::vector<std::string> names;
    for (const auto& buff : unit.GetBuffs().GetList()) names.push_back(buff ? buff->name : "<null>");
    return names;
}

using SkillTaskBaseTest = SkillTaskBaseFixture;

// Reads the cognition spends with their side and amount: "StepUICognitionPointsSpend
// Player_Cindral side 2".
void DescribeSpends(LaneReader& lanes)
{
    lanes.Describe<Timelines::StepUICognitionPointsSpend>([](const Timelines::StepUICognitionPointsSpend& step) {
        const Entities::NodePlayer* side = step.GetSide();
        return (side ? side->GetGameObject()->Name() : std::string("(none)")) + " " + std::to_string(step.GetAmount());
    });
}

// What is tested: the instant tasks put a skill's owner buffs on in list order and take off
// every held buff of each listed kind, newest first, all instances.
// Actions: switch the rally cry on twice, add two other buffs, switch it off; repeat with an owner and a skill that lack them.
// Expected: buffs in list order, then only the buff of no listed kind left; the main task never changes.
TEST_F(SkillTaskBaseTest, OwnerBuffsGoOnInOrderAndEveryMatchingBuffComesOff)
{
    Data::ISkill* rally = Give(*drudge, "Sample Rally Cry");
    ASSERT_NE(rally, nullptr);
    const auto mainTask = BlackboxManager::GetCurrentTask();

    ASSERT_TRUE(Run(std::make_shared<SwitchOn>(drudge, rally)));
    EXPECT_EQ(HeldNames(*drudge), (std::vector<std::string>{"Buff_Fervour", "BuffArmorBreaker_Sunder"}));

    // The multi-task buff first: a singleton evicts the held buffs of its ancestor classes.
    drudge->GetBuffs().Add(content.Named<Data::BuffMultiTask>("BuffMultiTask_Flurry"));
    ASSERT_TRUE(Run(std::make_shared<SwitchOn>(drudge, rally)));
    drudge->GetBuffs().Add(content.Named<Data::Buff>("Buff_CommanderFocus"));
    ASSERT_EQ(HeldNames(*drudge), (std::vector<std::string>{"BuffArmorBreaker_Sunder", "BuffMultiTask_Flurry", "Buff_Fervour",
                                                  "BuffArmorBreaker_Sunder", "Buff_CommanderFocus"}));
    ASSERT_TRUE(Run(std::make_shared<SwitchOff>(drudge, rally)));
    // A plain buff listed matches every held buff of its class: the commander's focus too; both
    // copies of the armour breaker go.
    EXPECT_EQ(HeldNames(*drudge), (std::vector<std::string>{"BuffMultiTask_Flurry"}));

    // A skill without the list, and an owner holding nothing.
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    ASSERT_TRUE(Run(std::make_shared<SwitchOn>(drudge, strike)));
    ASSERT_TRUE(Run(std::make_shared<SwitchOff>(warrior, Give(*warrior, "Sample Rally Cry"))));
    EXPECT_TRUE(HeldNames(*warrior).empty());
    EXPECT_EQ(HeldNames(*drudge), (std::vector<std::string>{"BuffMultiTask_Flurry"}));
    EXPECT_TRUE(HeldNames(*warrior).empty());
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), mainTask);
}

// What is tested: what an execution pays, over the skill, the attack kind, the multi-task charge and the test room.
// Actions: run one execution of each row on the lane CHARACTER_3, with 5 points on each side.
// Expected: the buffs gained, the action spent, the points' spend shown, counters, points, item uses
// and the lane's refresh.
TEST_F(SkillTaskBaseTest, PaymentFollowsTheSkillAndTheAttackKind)
{
    struct Row {
        const char* what;
        bool enemy;
        const char* skill;
        std::optional<TASK_ATTACK_TYPE> attack;
        bool multiTask;
        bool infiniteTurnRoom;
        std::vector<std::string> gained;  // the buffs the owner holds afterwards, beside those it had
        bool acts;                        // the owner spends its action
        std::vector<std::string> steps;   // the spend and refresh steps, as they are queued
        int nbUseInTurn;
        int points;
        int itemUses;
        bool charged;
    };
    const std::vector<Row> rows{
        {"an ACTION skill with a cost", false, "Sample Rally Cry", std::nullopt, false, false,
         {"Buff_Fervour", "BuffArmorBreaker_Sunder"}, true,
         {"StepUICognitionPointsSpend Player_Cindral side 2", "StepUITurnEntitiesRefresh"}, 1, 3, 1, true},
        {"cost 0: no spending", false, "Sample Strike", TASK_ATTACK_TYPE::NORMAL, false, false, {}, true,
         {"StepUITurnEntitiesRefresh"}, 1, 5, 1, true},
        {"not an ACTION skill", false, "Sample Flurry", TASK_ATTACK_TYPE::NORMAL, false, false, {"Buff_Fervour"}, false,
         {"StepUICognitionPointsSpend Player_Cindral side 1", "StepUITurnEntitiesRefresh"}, 1, 4, 1, true},
        {"opportunity attack", false, "Sample Flurry", TASK_ATTACK_TYPE::OPPORTUNITY, true, false, {"Buff_Fervour"}, false,
         {}, 0, 5, 0, true},
        {"counter-attack", false, "Sample Flurry", TASK_ATTACK_TYPE::COUNTER_ATTACK, false, false, {"Buff_Fervour"}, false,
         {}, 0, 5, 0, true},
        // The fervour is for the player's troops: an enemy owner does not get it.
        {"special attack", true, "Sample Flurry", TASK_ATTACK_TYPE::SPECIAL, false, false, {}, false, {}, 0, 5, 0, true},
        {"free base attack", false, "Sample Flurry", TASK_ATTACK_TYPE::NORMAL, true, false, {"Buff_Fervour"}, false,
         {"StepUICognitionPointsSpend Player_Cindral side 1", "StepUITurnEntitiesRefresh"}, 0, 4, 0, false},
        {"tag 5000 without attack keeps the charge", false, "Sample Rally Cry", std::nullopt, true, false,
         {"Buff_Fervour", "BuffArmorBreaker_Sunder"}, true,
         {"StepUICognitionPointsSpend Player_Cindral side 2", "StepUITurnEntitiesRefresh"}, 1, 3, 1, true},
        {"test room: the player's unit keeps its uses", false, "Sample Rally Cry", std::nullopt, false, true,
         {"Buff_Fervour", "BuffArmorBreaker_Sunder"}, false,
         {"StepUICognitionPointsSpend Player_Cindral side 2", "StepUITurnEntitiesRefresh"}, 0, 3, 0, true},
        {"test room: an enemy pays in full", true, "Sample Rally Cry", std::nullopt, false, true, {"BuffArmorBreaker_Sunder"},
         true, {"StepUICognitionPointsSpend Player_Vexil side 2", "StepUITurnEntitiesRefresh"}, 1, 3, 1, true},
    };
    auto* roomTest = room->GetGameObject()->AddComponent<Exploration::RoomTest>();
    const auto glaive = content.Named<Data::Equipment>("Ember Glaive");
    ASSERT_NE(glaive, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::NodeControllable* unit = row.enemy ? static_cast<Entities::NodeControllable*>(warrior) : drudge;
        auto item = std::make_shared<Data::EquipmentInstance>(glaive, false);
        unit->GetEquipments().Add(item);
        Data::ISkill* skill = Give(*unit, row.skill, item.get());
        ASSERT_NE(skill, nullptr);
        for (const auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        std::shared_ptr<Data::BuffMultiTask> charge;
        if (row.multiTask) {
            charge = std::dynamic_pointer_cast<Data::BuffMultiTask>(
                unit->GetBuffs().Add(content.Named<Data::BuffMultiTask>("BuffMultiTask_Flurry")));
            ASSERT_NE(charge, nullptr);
        }
        DungeonManager::testMod = row.infiniteTurnRoom ? DungeonManager::TEST_MOD::ROOM : DungeonManager::TEST_MOD::NONE;
        roomTest->infiniteTurn = row.infiniteTurnRoom;
        const int actionsBefore = unit->Record().nbActionThisTurn;
        const std::vector<std::string> heldBefore = HeldNames(*unit);

        std::shared_ptr<SampleExecution> execution =
            row.attack ? std::make_shared<SampleAttackExecution>(unit, skill, *row.attack)
                       : std::make_shared<SampleExecution>(unit, skill);
        execution->SetStepLayer(LAYER::CHARACTER_3);
        LaneReader lanes;
        DescribeSpends(lanes);
        ASSERT_TRUE(lanes.Run(*app, execution, 30));

        std::vector<std::string> gained;
        for (const std::string& name : HeldNames(*unit)) {
            if (std::find(heldBefore.begin(), heldBefore.end(), name) == heldBefore.end()) gained.push_back(name);
        }
        EXPECT_EQ(gained, row.gained);
        EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUICognitionPointsSpend", "StepUITurnEntitiesRefresh"}), row.steps);
        const bool refreshed = !row.steps.empty() && row.steps.back() == "StepUITurnEntitiesRefresh";
        EXPECT_EQ(dynamic_cast<Timelines::StepUITurnEntitiesRefresh*>(execution->lastOnLane.get()) != nullptr, refreshed)
            << "the refresh is the last step on the task's own lane";
        EXPECT_EQ(skill->GetData()->nbUseInTurn, row.nbUseInTurn);
        EXPECT_EQ(skill->GetData()->nbUseTotal, row.nbUseInTurn);
        EXPECT_FLOAT_EQ(skill->GetData()->nbUse, static_cast<float>(row.nbUseInTurn));
        EXPECT_EQ(skill->GetData()->nbUseInFight, row.nbUseInTurn);
        EXPECT_EQ(unit->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, row.points);
        EXPECT_EQ(item->GetDefaultData().nbUseInTurn, row.itemUses);
        EXPECT_EQ(unit->Record().nbActionThisTurn, actionsBefore + (row.acts ? 1 : 0));
        if (charge) {
            EXPECT_EQ(charge->IsActive(), row.charged);
        }
        for (const auto& buff : unit->GetBuffs().Gets()) {
            if (buff) unit->GetBuffs().Remove(buff, buff->instanceNumber);
        }
    }
}

// What is tested: a second base attack in the turn pays in full once the charge is spent.
// Actions: two normal executions of the flurry by a drudge holding an available charge.
// Expected: the first counts no use and no item use, the second counts both; both spend a point.
TEST_F(SkillTaskBaseTest, SecondBaseAttackOfTheTurnPaysInFull)
{
    auto item = std::make_shared<Data::EquipmentInstance>(content.Named<Data::Equipment>("Ember Glaive"), false);
    drudge->GetEquipments().Add(item);
    Data::ISkill* flurry = Give(*drudge, "Sample Flurry", item.get());
    ASSERT_NE(flurry, nullptr);
    drudge->GetBuffs().Add(content.Named<Data::BuffMultiTask>("BuffMultiTask_Flurry"));
    drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 5;

    ASSERT_TRUE(Run(std::make_shared<SampleAttackExecution>(drudge, flurry, TASK_ATTACK_TYPE::NORMAL)));
    EXPECT_EQ(flurry->GetData()->nbUseInTurn, 0);
    EXPECT_EQ(item->GetDefaultData().nbUseInTurn, 0);
    ASSERT_TRUE(Run(std::make_shared<SampleAttackExecution>(drudge, flurry, TASK_ATTACK_TYPE::NORMAL)));
    EXPECT_EQ(flurry->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(flurry->GetData()->nbUseTotal, 1);
    EXPECT_EQ(item->GetDefaultData().nbUseInTurn, 1);
    EXPECT_EQ(drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 3);
}

// What is tested: a skill of an owner that is no unit, holds no buffs and has no side.
// Actions: switch the rally cry (owner buffs, an ACTION skill costing 2) on and off for a
// turret, execute it and end it.
// Expected: no buff task, no action-do, no spending (nobody to pay), the use still counted and
// the refresh queued; the end sends the turret nowhere; nothing faults.
TEST_F(SkillTaskBaseTest, AnOwnerThatIsNoUnitWithoutBuffsOrSideSkipsWhatNeedsThem)
{
    auto* turret = scene->CreateGameObject("Turret")->AddComponent<QueryTests::Turret>();
    Data::ISkill* rally = Give(*turret, "Sample Rally Cry");
    ASSERT_NE(rally, nullptr);
    StandInCalls::Clear();

    LaneReader lanes;
    DescribeSpends(lanes);
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<SwitchOn>(turret, rally), 30));
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<SwitchOff>(turret, rally), 30));
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<SampleExecution>(turret, rally), 30));
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(turret, rally), 30));

    EXPECT_EQ(Notes({"TaskINodeBuffable", "Action", "TaskBattle", "TutorialPopup"}),
              std::vector<std::string>{});
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUICognitionPointsSpend", "StepUITurnEntitiesRefresh"}),
              (std::vector<std::string>{"StepUITurnEntitiesRefresh"}));
    EXPECT_EQ(rally->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(rally->GetData()->nbUseInFight, 1);
}

} // namespace
} // namespace SkillTaskBaseTests
