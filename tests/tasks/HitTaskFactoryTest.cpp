#include "tasks/HitTaskFixture.h"

#include "entities/NodeMites.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/NodeName.h"
#include "support/ReactionHookBuff.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "tasks/unitturn/TaskINodeSkillableHitNodeMites.h"

#include <gtest/gtest.h>

namespace HitTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeSkillableHitFactory;
using UnitTurn::Tasks::TaskINodeSkillableHitNodeMites;

class HitTaskFactoryTest : public HitTaskFixture {};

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
    ASSERT_NE(warrior->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);

    ASSERT_TRUE(RunRecorded(std::make_shared<Caller>(factory)));

    EXPECT_EQ(calls, std::vector<std::string>{"Warrior " + std::to_string(static_cast<int>(LAYER::CHARACTER_3))});
    EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), 0) << "the product took the hit's damage";
    const std::vector<std::string> expected{
        "Damaged Warrior",
        "hook hit Warrior Drudge",
    };
    EXPECT_EQ(Notes({"ActionINodeDestroyableHurt", "Damaged", "hook hit"}), expected);
    ExpectHurtStart(EVENT::Attack_Hit);
    EXPECT_EQ(HurtTriggers(), (std::vector<std::string>{"Hurt_Melee_Death", "Hurt_End"}));
    ASSERT_FALSE(lanes.empty());
    for (const LAYER lane : lanes) EXPECT_EQ(lane, LAYER::CHARACTER_3);
}

// What is tested: which hit the factory builds for a target.
// Actions: ask a factory for its task on the warrior, on a swarm that has no life and on a
// spawned swarm of the content set.
// Expected: the default hit but for the live swarm, which gets the swarm's; the flag copied.
TEST_F(HitTaskFactoryTest, OnlyALiveSwarmGetsTheSwarmsHit)
{
    auto* lifeless = scene->CreateGameObject("Swarm")->AddComponent<Entities::NodeMites>();
    auto* live = dynamic_cast<Entities::NodeMites*>(
        units.Spawn<Entities::VexilMite>(*app, content.Named<Entities::VexilMiteDataBase>("Vexil Mite"), "Mites", grid->GetNode(3, 6), vexil));
    ASSERT_NE(live, nullptr);
    ASSERT_FALSE(Cindral::Config::SearchINodeDestroyableConstraints::Dead(live));
    struct Row {
        const char* name;
        Entities::INodeDestroyable* target;
        bool swarm;
    };
    for (const Row& row : {Row{"a unit", warrior, false}, Row{"a swarm without life", lifeless, false}, Row{"a live swarm", live, true}}) {
        SCOPED_TRACE(row.name);
        TaskINodeSkillableHitFactory factory(drudge, drudge, Hit(drudge, row.target, 1), nullptr, EVENT::None, {}, EVENT::None);
        factory.SetDisableDialog(true);
        const auto task = factory.GetTypedTask();
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(dynamic_cast<TaskINodeSkillableHitDefault*>(task.get()) != nullptr, !row.swarm);
        const auto* swarm = dynamic_cast<TaskINodeSkillableHitNodeMites*>(task.get());
        EXPECT_EQ(swarm != nullptr, row.swarm);
        if (swarm) {
            EXPECT_EQ(swarm->GetMites(), live);
        }
        EXPECT_EQ(typeid(*factory.GetTask()), typeid(*task)) << "the untyped form builds the same";
    }
}

} // namespace
} // namespace HitTaskTests
