#include "helpers/QueryStandIns.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "actions/ActionNodeForgewrightAttack.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillInstance.h"
#include "hub/Canticle.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/ITaskNodeSkillablePrepare.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillTests {
namespace {

using namespace QueryTests;
using Cindral::Dungeon::Actions::ActionNodeForgewrightAttack;
using Cindral::Dungeon::Blackbox::BlackboxConfig;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectExecute;
using Cindral::Hub::Canticle;
using Cindral::Hub::SLOT;

class SkillTaskTest : public QueryFixture {
protected:
    // A run-time skill of the asset with its own behaviour copies, owned by `owner`.
    std::shared_ptr<Data::SkillInstance> Bound(const std::string& name, Probe& owner, Data::IEquipment* item = nullptr)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false);
        skill->Initialize(item, &owner);
        return skill;
    }
    static std::shared_ptr<Data::SkillBehaviourTask> TaskOf(const Data::SkillInstance& skill)
    {
        auto task = skill.Get<Data::SkillBehaviourTask>();
        EXPECT_NE(task, nullptr);
        return task;
    }
};

// What is tested: every request for a task makes a new one, set up for the owner and the skill.
// Actions: ask the prayer skill twice for each task, set a parameter on one, then drop the skill.
// Expected: distinct tasks bound to owner and skill, the parameter on one only, none once gone.
TEST_F(SkillTaskTest, EachRequestMakesANewTaskSetUpForTheOwnerAndTheSkill)
{
    Probe& owner = *Make("owner");
    auto skill = Bound("Sample Invocation", owner);
    const auto behaviour = TaskOf(*skill);
    ASSERT_NE(behaviour, nullptr);

    const auto first = behaviour->GetTaskExecute();
    const auto second = behaviour->GetTaskExecute();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first.get(), behaviour->execute.get()) << "the template itself is never handed out";
    for (const auto& task : {first, second}) {
        EXPECT_EQ(task->GetNodeSkillable(), &owner);
        EXPECT_EQ(task->GetSkill(), skill.get());
    }
    first->AddParam(BlackboxConfig::PARAMS::STEP_LAYER, 3);
    EXPECT_EQ(first->GetCustoParams().size(), 1u);
    EXPECT_TRUE(second->GetCustoParams().empty());
    dynamic_cast<TaskINodeSkillableSkillCanticleSelectExecute&>(*first).SetCanticles({});
    EXPECT_EQ(dynamic_cast<TaskINodeSkillableSkillCanticleSelectExecute&>(*second).GetCanticles().size(), 2u);

    const auto aim = behaviour->GetTaskPrepare();
    ASSERT_NE(aim, nullptr);
    EXPECT_NE(aim, behaviour->GetTaskPrepare());
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectPrepare*>(aim.get()),
              nullptr);
    EXPECT_EQ(aim->GetSkill(), skill.get());
    EXPECT_EQ(aim->GetNodeSkillable(), &owner);

    const auto strike = Bound("Sample Strike", owner);
    const auto attack = TaskOf(*strike)->GetTaskAttackExecute();
    ASSERT_NE(attack, nullptr);
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetExecute*>(attack.get()), nullptr);
    EXPECT_EQ(attack->GetSkill(), strike.get());
    EXPECT_EQ(attack->GetNodeSkillable(), &owner);

    // A task outliving its skill answers none rather than a skill that is gone.
    skill.reset();
    EXPECT_EQ(first->GetSkill(), nullptr);
}

// The prayer-power choice made from the template receives the skill's list, the shipped
// prayer powers themselves in file order; an index outside the list, or no list, gives none.
TEST_F(SkillTaskTest, CanticleChoiceReceivesTheSkillsList)
{
    Probe& owner = *Make("owner");
    const auto skill = Bound("Sample Invocation", owner);
    const auto behaviour = TaskOf(*skill);
    ASSERT_NE(behaviour, nullptr);
    const std::vector<std::shared_ptr<Canticle>> shipped{content.Named<Canticle>("Canticle_Yssalune"),
                                                         content.Named<Canticle>("Canticle_Hushmere")};
    ASSERT_NE(shipped[0], nullptr);
    ASSERT_NE(shipped[1], nullptr);
    EXPECT_EQ(behaviour->GetAllCanticles(), shipped);

    const auto task = std::dynamic_pointer_cast<TaskINodeSkillableSkillCanticleSelectExecute>(behaviour->GetTaskExecute());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetCanticles(), shipped);

    EXPECT_EQ(behaviour->GetCanticle(0), shipped[0]);
    EXPECT_EQ(behaviour->GetCanticle(1), shipped[1]);
    EXPECT_EQ(behaviour->GetCanticle(2), nullptr) << "the count itself";
    EXPECT_EQ(behaviour->GetCanticle(-1), nullptr);
    const auto strike = Bound("Sample Strike", owner);
    EXPECT_EQ(TaskOf(*strike)->GetCanticle(0), nullptr) << "no list";
}

// The attack action is made without set-up and told the slot of the skill's item: NONE without
// one, the item's slot with one; each request makes a new action.
TEST_F(SkillTaskTest, AttackActionIsToldTheSlotOfTheSkillsItem)
{
    Probe& owner = *Make("owner");
    const auto bare = Bound("Sample Shot", owner);
    const auto action = std::dynamic_pointer_cast<ActionNodeForgewrightAttack>(TaskOf(*bare)->GetActionAttack());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetSlot(), SLOT::NONE);
    action->SetSlot(SLOT::WEAPON_LEFT);
    const auto next = std::dynamic_pointer_cast<ActionNodeForgewrightAttack>(TaskOf(*bare)->GetActionAttack());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, action);
    EXPECT_EQ(next->GetSlot(), SLOT::NONE);

    Data::EquipmentInstance item(Asset<Data::Equipment>("Ember Glaive"), false);
    item.GetInfo().Slot(SLOT::WEAPON_RIGHT);
    const auto held = Bound("Sample Shot", owner, &item);
    const auto right = std::dynamic_pointer_cast<ActionNodeForgewrightAttack>(TaskOf(*held)->GetActionAttack());
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->GetSlot(), SLOT::WEAPON_RIGHT);

    EXPECT_EQ(TaskOf(*Bound("Sample Strike", owner))->GetActionAttack(), nullptr) << "no attack template";
}

// The four questions follow the templates present, and an absent template hands out none.
TEST_F(SkillTaskTest, KindsOfUseFollowTheTemplatesPresent)
{
    struct Row {
        const char* skill;
        bool preparable;
        bool executable;
        bool attack;
        bool canticleSelect;
    };
    const std::vector<Row> rows{
        {"Sample Invocation", true, true, false, true},
        {"Sample Strike", false, true, true, false},
        {"Sample Shot", false, true, true, false},
        {"Duel Shout", false, false, false, false},
    };
    Probe& owner = *Make("owner");
    for (const Row& row : rows) {
        const auto skill = Bound(row.skill, owner);
        const auto behaviour = TaskOf(*skill);
        ASSERT_NE(behaviour, nullptr) << row.skill;
        EXPECT_EQ(behaviour->IsPreparable(), row.preparable) << row.skill;
        EXPECT_EQ(behaviour->IsExecutable(), row.executable) << row.skill;
        EXPECT_EQ(behaviour->IsAttackExecutable(), row.attack) << row.skill;
        EXPECT_EQ(behaviour->IsCanticleSelect(), row.canticleSelect) << row.skill;
        EXPECT_EQ(behaviour->GetTaskPrepare() != nullptr, row.preparable) << row.skill;
        EXPECT_EQ(behaviour->GetTaskExecute() != nullptr, row.canticleSelect) << row.skill;
        EXPECT_EQ(behaviour->GetTaskAttackExecute() != nullptr, row.attack) << row.skill;
    }
}

// Template names resolve only through the skill task and attack action tables: a name outside
// them (even of a real class), a class of another kind than its field, and a prayer power the
// game does not have each refuse the file, naming it, the field and the value.
TEST_F(SkillTaskTest, BadTemplatesAndMissingCanticlesRefuseTheFile)
{
    DefinitionFolder folder;
    folder.Write("Canticle", "present", R"("canticleType": 1, "canticleName": "Canticle/Present")");
    const std::string present = "00000000-0000-4000-8000-000000000001";
    const std::string absent = "00000000-0000-4000-8000-000000000999";
    struct Row {
        const char* file;
        std::string task;
        std::vector<std::string> named;
    };
    const std::vector<Row> rows{
        {"unknown-class", R"("execute": "TaskNoSuchExecute")", {"execute", "TaskNoSuchExecute"}},
        {"unlisted-class", R"("execute": "TaskIEquipmentUse")", {"execute", "TaskIEquipmentUse"}},
        {"not-an-execution", R"("execute": "TaskINodeSkillableSkill")", {"execute", "TaskINodeSkillableSkill"}},
        {"aim-as-attack", R"("executeAttack": "TaskINodeSkillableSkillCanticleSelectPrepare")",
         {"executeAttack", "TaskINodeSkillableSkillCanticleSelectPrepare"}},
        {"task-as-action", R"("actionAttack": "TaskSkillAttackSingleTargetExecute")",
         {"actionAttack", "TaskSkillAttackSingleTargetExecute"}},
        {"missing-canticle",
         R"("execute": "TaskINodeSkillableSkillCanticleSelectExecute", "canticles": [")" + present + R"(", ")" + absent +
             R"("])",
         {"canticles", absent}},
    };
    for (const Row& row : rows) {
        folder.WriteSkill(row.file, R"("task": {"$type": "SkillBehaviourTask", )" + row.task + "}");
    }
    folder.WriteSkill("good",
                 R"("task": {"$type": "SkillBehaviourTask", "execute": "TaskINodeSkillableSkillCanticleSelectExecute",
                    "canticles": [")" +
                     present + R"("]})");
    folder.Load();

    for (const Row& row : rows) {
        EXPECT_EQ(folder.registry.FindByName<Data::Skill>(row.file), nullptr) << row.file;
        std::vector<std::string> pieces{std::string(row.file) + ".json"};
        pieces.insert(pieces.end(), row.named.begin(), row.named.end());
        EXPECT_TRUE(AnyErrorNames(folder.result, pieces)) << row.file;
    }
    const auto good = folder.registry.FindByName<Data::Skill>("good");
    ASSERT_NE(good, nullptr);
    ASSERT_NE(good->task, nullptr);
    EXPECT_EQ(good->task->GetCanticle(0), folder.registry.FindByName<Canticle>("present"));
    EXPECT_TRUE(good->task->IsCanticleSelect());
}

} // namespace
} // namespace SkillTests
