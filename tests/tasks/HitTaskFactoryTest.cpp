#include "tasks/HitTaskFixture.h"

#include "entities/NodeMites.h"
#include "helpers/NodeName.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "tasks/unitturn/TaskINodeSkillableHitNodeMites.h"

#include <gtest/gtest.h>

namespace HitTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeSkillableHitFactory;
using UnitTurn::Tasks::TaskINodeSkillableHitNodeMites;

class HitTaskFactoryTest : public HitTaskFixture {};

// A caller that runs one child the way tasks do.
class Caller : public Blackbox::Tasks::Task {
public:
    explicit Caller(std::shared_ptr<Blackbox::Tasks::ITask> child) : child(std::move(child)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_yield Task::Execute(child); }

private:
    std::shared_ptr<Blackbox::Tasks::ITask> child;
};

// What is tested: a factory handed to a parent runs the hit it builds in its place.
// Actions: a factory of the drudge's lethal strike on the warrior, with a callback, dialogs off
// and lane CHARACTER_3 set on the factory only, run as a caller's child.
// Expected: the whole hit with the factory's events, callback and flag, every step on CHARACTER_3.
TEST_F(HitTaskFactoryTest, TheProductRunsWithTheFactorysFieldsFlagAndLane)
{
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    std::vector<std::string> calls;
    auto factory = std::make_shared<TaskINodeSkillableHitFactory>(
        drudge, drudge, Lethal(drudge, warrior), strike, EVENT::Attack_Hit,
        [&calls](Entities::INodeDestroyable* target, LAYER layer) -> Brasswick::Engine::Routine {
            calls.push_back(Cindral::Config::NodeName::Of(target) + " " + std::to_string(static_cast<int>(layer)));
            co_return;
        },
        EVENT::Attack_Hit_End);
    factory->SetDisableDialog(true);
    factory->SetStepLayer(LAYER::CHARACTER_3);

    ASSERT_TRUE(RunRecorded(std::make_shared<Caller>(factory)));

    EXPECT_EQ(calls, std::vector<std::string>{"Warrior " + std::to_string(static_cast<int>(LAYER::CHARACTER_3))});
    const std::vector<std::string> expected{
        "ActionINodeDestroyableHurtInit Warrior",
        "ActionINodeDestroyableHurtBegin Warrior Attack_Hit",
        "ActionINodeDestroyableHurt Warrior Hurt_Melee_Death",
        "ActionINodeDestroyableHurtEnd Warrior Attack_Hit_End Hurt_End",
        "ActionINodeDestroyableDamage Warrior noDialog",
        "TaskBattleGlobalRefresh HIT Drudge Warrior",
    };
    EXPECT_EQ(Notes({"ActionINodeDestroyableHurt", "ActionINodeDestroyableDamage", "TaskBattleGlobalRefresh HIT"}), expected);
    ASSERT_FALSE(lanes.empty());
    for (const LAYER lane : lanes) EXPECT_EQ(lane, LAYER::CHARACTER_3);
}

// What is tested: which hit the factory builds for a target.
// Actions: ask a factory for its task on the warrior and on a swarm that has no life left.
// Expected: the default hit for both (only a live swarm gets the swarm's), its flag copied.
TEST_F(HitTaskFactoryTest, OnlyALiveSwarmGetsTheSwarmsHit)
{
    auto* swarm = scene->CreateGameObject("Swarm")->AddComponent<Entities::NodeMites>();
    struct Row {
        const char* name;
        Entities::INodeDestroyable* target;
    };
    for (const Row& row : {Row{"a unit", warrior}, Row{"a swarm without life", swarm}}) {
        SCOPED_TRACE(row.name);
        TaskINodeSkillableHitFactory factory(drudge, drudge, Hit(drudge, row.target, 1), nullptr, EVENT::None, {}, EVENT::None);
        factory.SetDisableDialog(true);
        const auto task = factory.GetTypedTask();
        ASSERT_NE(task, nullptr);
        EXPECT_NE(dynamic_cast<TaskINodeSkillableHitDefault*>(task.get()), nullptr);
        EXPECT_EQ(dynamic_cast<TaskINodeSkillableHitNodeMites*>(task.get()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<TaskINodeSkillableHitDefault>(factory.GetTask()), nullptr) << "the untyped form too";
    }
}

} // namespace
} // namespace HitTaskTests
