/*
 * Asks buffs for their tasks through the trigger interfaces they implement and checks what comes
 * back. A table pairs each buff class and trigger with the expected task class, and one loop
 * checks the class, that a second request gives another object, and that a clone answers alike.
 * Further tests look at what the table cannot show: numbers fixed when the task is made, a task
 * held back by a flag, and a buff that is used up and reset.
 */
#include "data/BuffTestSupport.h"

#include "blackbox/BlackboxText.h"
#include "data/BuffAcid.h"
#include "data/BuffAggro.h"
#include "data/BuffBurn.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffDeadScan.h"
#include "data/BuffGeneratorExplode.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffMultiTask.h"
#include "data/BuffNoVessant.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/BuffUpdateHpMax.h"
#include "data/BuffVanthorn.h"
#include "data/BuffZorrikMovement.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/buffs/ITaskBuffHit.h"
#include "tasks/buffs/ITaskBuffKill.h"
#include "tasks/buffs/TaskBuffIncreaseCognition.h"
#include "tasks/buffs/TaskBuffRepair.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BuffTests {
namespace {

using Cindral::Dungeon::Blackbox::Tasks::ITask;
using TaskBuffIncreaseCognition = Cindral::Dungeon::Buffs::Tasks::TaskBuffIncreaseCognition<BuffCognitionPerTurn>;
using Cindral::Dungeon::Buffs::Tasks::TaskBuffRepair;
using REPAIR_TYPE = Cindral::Dungeon::Buffs::Tasks::TaskBuffRepairType;
using TRIGGER = Cindral::Dungeon::Entities::NodeConfig::TRIGGER;

// Names the object's dynamic class, since typeid on a dereferenced polymorphic object looks past
// the ITask pointer. Null is tested first because there is then no object to dereference; it
// yields "(none)", which the stealth test relies on.
std::string ClassOf(const std::shared_ptr<ITask>& task)
{
    return task ? Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*task)) : "(none)";
}

// One contract of one kind: how to ask it, and the task class it must hand out.
struct TriggerRow {
    // Used only for the failure trace, as is `trigger`; neither affects which task is requested.
    std::string buff;
    std::string trigger;
    std::function<std::shared_ptr<Buff>()> make;
    // Takes a plain Buff, so the same function can question both the template and its clone.
    std::function<std::shared_ptr<ITask>(Buff&)> ask;
    // Compared as exact text with ClassOf, so a task derived from the expected class would not
    // pass.
    std::string task;
};

// Casts sideways from Buff to the trigger interface. Naming the interface matters because one kind
// may implement several, each with its own GetTask. A kind that does not implement it makes the
// cast throw std::bad_cast instead of returning null.
template <class Trigger> std::shared_ptr<ITask> Ask(Buff& buff) { return dynamic_cast<Trigger&>(buff).GetTask(); }

// Nothing ties T to Trigger at compile time: a row pairing a kind with a trigger it lacks still
// builds and fails only when the row is asked.
template <class T, class Trigger> TriggerRow Row(std::string trigger, std::string task)
{
    // Fills TriggerRow in the order of its members, so both have to be changed together.
    return {Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(T)), std::move(trigger),
            [] { return std::make_shared<T>(); }, &Ask<Trigger>, std::move(task)};
}

// Holds a row for each pair of kind and trigger, so a kind may appear several times.
// BuffReanimationProtocolBeginTurn has four rows but only two task classes: start of battle and
// add share one, end of battle and start of turn when dead share the other.
const std::vector<TriggerRow>& Triggers()
{
    static const std::vector<TriggerRow> rows = {
        Row<BuffAcid, IBuffTriggerEndTurnNotDead>("end of turn, alive", "TaskBuffAcidEndTurn"),
        Row<BuffBurn, IBuffTriggerEndTurnNotDead>("end of turn, alive", "TaskBuffBurnEndTurn"),
        Row<BuffCorruptedTechnologyAfterAttack, IBuffTriggerAttack>("attack", "TaskBuffCorruptedTechnologyAfterAttack"),
        Row<BuffIsotrelBullets, IBuffTriggerAttack>("attack", "TaskBuffIsotrelBulletsOnAttack"),
        Row<BuffCognitionPerKill, IBuffTriggerKill>("kill", "TaskBuffCognitionPerKill"),
        Row<BuffCognitionPerTurn, IBuffTriggerBeginTurnNotDead>("start of turn, alive", "TaskBuffIncreaseCognition"),
        Row<BuffRepairPerTurn, IBuffTriggerEndTurnNotDead>("end of turn, alive", "TaskBuffRepair"),
        Row<BuffRepairPerTurnBeginTurn, IBuffTriggerBeginTurnNotDead>("start of turn, alive", "TaskBuffRepair"),
        Row<BuffKnowledge, IBuffTriggerRefreshLife>("life refresh", "TaskBuffKnowledge"),
        Row<BuffMorvaneThrandelCriticalUpAfterAttack, IBuffTriggerAttack>("attack",
                                                                          "TaskBuffMorvaneThrandelCriticalUpOnAttack"),
        Row<BuffMorvaneThrandelCriticalUpAfterAttack, IBuffTriggerEndBattle>(
            "end of battle", "TaskBuffMorvaneThrandelCriticalUpBonusEndBattle"),
        Row<BuffMorvaneThrandelDamageUpAfterAttack, IBuffTriggerAttack>("attack",
                                                                        "TaskBuffMorvaneThrandelDamageUpOnAttack"),
        Row<BuffMorvaneThrandelDamageUpAfterAttack, IBuffTriggerEndBattle>(
            "end of battle", "TaskBuffMorvaneThrandelDamageUpBonusEndBattle"),
        Row<BuffReanimationProtocolBeginTurn, IBuffTriggerStartBattle>("start of battle",
                                                                       "TaskBuffReanimationProtocolAdd"),
        Row<BuffReanimationProtocolBeginTurn, IBuffTriggerAdd>("add", "TaskBuffReanimationProtocolAdd"),
        Row<BuffReanimationProtocolBeginTurn, IBuffTriggerEndBattle>("end of battle", "TaskBuffReanimationProtocol"),
        Row<BuffReanimationProtocolBeginTurn, IBuffTriggerBeginTurnDead>("start of turn, dead",
                                                                         "TaskBuffReanimationProtocol"),
        Row<BuffMultiTask, IBuffTriggerBeginTurnNotDead>("start of turn, alive", "TaskBuffMultiTaskReset"),
        Row<BuffDeadScan, IBuffTriggerHit>("hit", "TaskBuffDeadScanHit"),
        Row<BuffGeneratorExplode, IBuffTriggerAdd>("add", "TaskBuffGeneratorExplodeAdd"),
        Row<BuffGlimmartMark, IBuffTriggerAdd>("add", "TaskBuffGlimmartMarkAdd"),
        Row<BuffZorrikMovement, IBuffTriggerAdd>("add", "TaskBuffZorrikMovementAdd"),
        Row<BuffVanthorn, IBuffTriggerAdd>("add", "TaskBuffVanthornAdd"),
        Row<BuffNoVessant, IBuffTriggerAdd>("add", "TaskBuffNoVessantAdd"),
        Row<BuffUpdateHpMax, IBuffTriggerAdd>("add", "TaskBuffUpdateHpAdd"),
        Row<BuffUpdateHpMax, IBuffTriggerRemove>("remove", "TaskBuffUpdateHpRemove"),
        Row<BuffUpdateArmorEnergicalMax, IBuffTriggerAdd>("add", "TaskBuffUpdateArmorEnergeticAdd"),
        Row<BuffUpdateArmorEnergicalMax, IBuffTriggerRemove>("remove", "TaskBuffUpdateArmorEnergeticRemove"),
        Row<BuffUpdateArmorPhysicalMax, IBuffTriggerAdd>("add", "TaskBuffUpdateArmorPhysicalAdd"),
        Row<BuffUpdateArmorPhysicalMax, IBuffTriggerRemove>("remove", "TaskBuffUpdateArmorPhysicalRemove"),
        Row<BuffAggro, IBuffTriggerAdd>("add", "TaskBuffAggroAdd"),
        Row<BuffAggro, IBuffTriggerRemove>("remove", "TaskBuffAggroRemove"),
        Row<BuffCogVesperinStealth, IBuffTriggerStartBattle>("start of battle", "TaskBuffCogVesperinStealthAdd"),
    };
    return rows;
}

// Every contract of every kind hands out its own task class, a new object at each request, and
// a held clone answers like its template.
TEST(BuffTriggerTaskTest, EachContractHandsOutANewTaskOfItsClass)
{
    for (const auto& row : Triggers()) {
        // The trigger is part of the trace because the buff's name alone does not identify a row.
        SCOPED_TRACE(row.buff + ", " + row.trigger);
        const auto buff = row.make();
        // Kept alive on purpose for the comparison below: if it were released, a second task could
        // be allocated at the same address and look like the same object.
        const auto first = row.ask(*buff);
        EXPECT_EQ(ClassOf(first), row.task);
        // Compares addresses, not contents. It also fails if both requests return null, as two
        // null pointers are equal.
        EXPECT_NE(first, row.ask(*buff));
        // The temporary clone lives until the end of this expression, long enough to be asked and
        // to have its task named.
        EXPECT_EQ(ClassOf(row.ask(*buff->Clone())), row.task);
    }
}

// What is tested: tasks made with the buff's numbers take them when they are asked for.
// Actions: ask a cognition and two repair kinds for their task, change the number, ask again.
// Expected: each task carries the number of its moment, its repair type, text and animation.
TEST(BuffTriggerTaskTest, TasksTakeTheNumbersOfTheMomentTheyAreMade)
{
    // The language is set through static calls and so is not bound to this test; Reset is called
    // both before and after the checks.
    Engine::LocalizationManager::Reset();
    // The texts compared below are English, so going on without that language would only produce
    // misleading failures.
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));

    BuffCognitionPerTurn cognition;
    cognition.pointPerTurn = 2;
    // The cast to the exact task type gives null for any other class, which the assertions below
    // catch before the pointers are used.
    const auto before = std::dynamic_pointer_cast<TaskBuffIncreaseCognition>(
        dynamic_cast<IBuffTriggerBeginTurnNotDead&>(cognition).GetTask());
    // Changed while the first task is still held. That task must go on reporting 2 and the new one
    // 5; a task that looked the number up in the buff later would report 5 for both.
    cognition.pointPerTurn = 5;
    const auto after = std::dynamic_pointer_cast<TaskBuffIncreaseCognition>(
        dynamic_cast<IBuffTriggerBeginTurnNotDead&>(cognition).GetTask());
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(before->GetPointToAdd(), 2);
    EXPECT_EQ(after->GetPointToAdd(), 5);

    BuffRepairPerTurn own;
    own.pointPerTurn = 3;
    BuffRepairPerTurnBeginTurn enemy;
    // Differs from the 3 above, so a task carrying the other buff's number would be noticed.
    enemy.pointPerTurn = 4;
    // Each kind's task reads as a repair of its own kind.
    const auto check = [](const auto& task, int points, REPAIR_TYPE type, const char* text) {
        // Tells the two calls apart in a failure, since both run the same assertions.
        SCOPED_TRACE(text);
        // Leaves only the lambda when it fails, so the other repair kind is still checked.
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->GetHpRestored(), points);
        EXPECT_EQ(task->GetType(), type);
        EXPECT_EQ(task->GetLocalizedString(), text);
        // Not a parameter, because both repair kinds are expected to use the same animation.
        EXPECT_EQ(task->GetAnimationTrigger(), TRIGGER::Praying);
    };
    // This kind is asked through the end-of-turn interface and the next one through the
    // start-of-turn interface. The cast names the buff class as template argument, so a repair
    // task made for the other kind would arrive as null.
    check(std::dynamic_pointer_cast<TaskBuffRepair<BuffRepairPerTurn>>(dynamic_cast<IBuffTriggerEndTurnNotDead&>(own).GetTask()),
          own.pointPerTurn, REPAIR_TYPE::CINDRAL, "Auto-repair");
    check(std::dynamic_pointer_cast<TaskBuffRepair<BuffRepairPerTurnBeginTurn>>(
              dynamic_cast<IBuffTriggerBeginTurnNotDead&>(enemy).GetTask()),
          enemy.pointPerTurn, REPAIR_TYPE::VEXIL, "Quick metal");
    Engine::LocalizationManager::Reset();
}

// A stealth runs its add task only while `triggerAddTask` is set, and its copies never do.
TEST(BuffTriggerTaskTest, StealthAnswersAddOnlyWhileItsFlagIsSet)
{
    BuffMorvaneInfiltratorStealth stealth;
    // A new stealth has the flag off, and the request then returns null, which ClassOf reports as
    // "(none)".
    EXPECT_EQ(ClassOf(dynamic_cast<IBuffTriggerAdd&>(stealth).GetTask()), "(none)");
    stealth.triggerAddTask = true;
    EXPECT_EQ(ClassOf(dynamic_cast<IBuffTriggerAdd&>(stealth).GetTask()), "TaskBuffStealthAdd");
    // Cloned while the flag is set; otherwise a false flag in the copy would not show that cloning
    // leaves it out.
    const auto copy = stealth.CloneAs<BuffMorvaneInfiltratorStealth>();
    EXPECT_FALSE(copy->triggerAddTask);
    // Asks the copy as well as reading its flag, so the behaviour is checked and not just the
    // stored value.
    EXPECT_EQ(ClassOf(dynamic_cast<IBuffTriggerAdd&>(*copy).GetTask()), "(none)");
}

// Walks through the states in order: active when made, inactive after Use, active again after
// Reset. Reset has to follow Use, since on a buff that is still active it would prove nothing.
TEST(BuffTriggerTaskTest, MultiTaskIsSpentByUseAndBackAfterReset)
{
    BuffMultiTask multiTask;
    EXPECT_TRUE(multiTask.IsActive());
    multiTask.Use();
    EXPECT_FALSE(multiTask.IsActive());
    multiTask.Reset();
    EXPECT_TRUE(multiTask.IsActive());
}

} // namespace
} // namespace BuffTests
