#pragma once

// The action-test battle with what the buff rules need: the buff templates of the content set, a
// few buff kinds of the tests' own (a burn whose add and remove effects write down what they
// were given, a conditional burn, a buff granting skills), the effect log and the lane reader
// describing the buff icon steps as "<unit> <buff>".

#include "support/BattleActionFixture.h"

#include "data/Buff.h"
#include "data/BuffBurn.h"
#include "data/BuffContainer.h"
#include "data/IBuffConditionnal.h"
#include "data/IBuffSkillable.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/TaskBuff.h"
#include "timelines/StepINodeBuffableAdd.h"
#include "timelines/StepINodeBuffableRemove.h"

#include <memory>
#include <string>
#include <vector>

namespace BuffActionTests {

using namespace BattleActionTests;
using Data::Buff;

// What one effect task of a traced burn was given, and whether the task that started it was
// still the main task while it ran.
struct TracedRun {
    std::string moment;  // "add" or "remove"
    Entities::INodeBuffable* node = nullptr;
    std::shared_ptr<Buff> buff;
    std::vector<std::string> held;  // the names of the buffs the node held as the effect ran
};

inline std::vector<TracedRun>& TracedRuns()
{
    static std::vector<TracedRun> runs;
    return runs;
}

// A burn whose add and remove effects write down their node and buff.
class TracedBurn : public Data::BuffClass<TracedBurn, Data::BuffBurn>,
                   public virtual Data::IBuffTriggerAdd,
                   public virtual Data::IBuffTriggerRemove {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

class TaskTracedBurn : public Buffs::Tasks::TaskBuff<TracedBurn> {
public:
    explicit TaskTracedBurn(std::string moment) : moment(std::move(moment)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        std::vector<std::string> held;
        const Data::BuffContainer* buffs = GetNodeBuffable() ? GetNodeBuffable()->FindBuffs() : nullptr;
        if (buffs) {
            for (const auto& buff : buffs->GetList()) held.push_back(buff ? buff->name : "<null>");
        }
        TracedRuns().push_back({moment, GetNodeBuffable(), GetBuff(), std::move(held)});
        co_return;
    }

private:
    std::string moment;
};

inline std::shared_ptr<Buffs::Tasks::ITaskBuff> TracedBurn::NewTaskAdd() { return std::make_shared<TaskTracedBurn>("add"); }
inline std::shared_ptr<Buffs::Tasks::ITaskBuff> TracedBurn::NewTaskRemove()
{
    return std::make_shared<TaskTracedBurn>("remove");
}

// A traced burn that takes only when told to.
class WaryBurn : public Data::BuffClass<WaryBurn, TracedBurn>, public virtual Data::IBuffConditionnal {
public:
    bool ShouldApply(Entities::INodeBuffable* /*node*/) override { return accept; }
    bool accept = true;
};

// A buff that lends its holder skills while held.
class GiftBuff : public Data::BuffClass<GiftBuff>, public virtual Data::IBuffSkillable {
public:
    std::vector<std::shared_ptr<Data::ISkill>> GetSkills() override { return skills; }
    std::vector<std::shared_ptr<Data::ISkill>> skills;
};

class BuffActionFixture : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        TracedRuns().clear();
        lanes.Describe<Timelines::StepINodeBuffableAdd>(&BuffActionFixture::Icon<Timelines::StepINodeBuffableAdd>);
        lanes.Describe<Timelines::StepINodeBuffableRemove>(&BuffActionFixture::Icon<Timelines::StepINodeBuffableRemove>);
    }

    void TearDown() override
    {
        TracedRuns().clear();
        BattleActionFixture::TearDown();
    }

    // A content buff template by name, its kind being the name's part before "_"
    // ("BuffAcid_Corrosion"); the test fails when the content set lacks it.
    template <class T = Buff>
    std::shared_ptr<T> Template(const std::string& name)
    {
        auto buff = std::dynamic_pointer_cast<T>(content.registry.FindByName(name.substr(0, name.find('_')), name));
        EXPECT_NE(buff, nullptr) << name;
        return buff;
    }

    // A buff of a test kind with a GUID of its own and that many turns.
    template <class T>
    static std::shared_ptr<T> Made(int nbTurn)
    {
        auto buff = std::make_shared<T>();
        buff->GetGuid();
        buff->name = Blackbox::BlackboxText::TypeName(typeid(T));
        buff->nbTurn = nbTurn;
        return buff;
    }

    // The names of the buffs the unit holds, oldest first.
    static std::vector<std::string> Held(Entities::INodeBuffable& unit)
    {
        std::vector<std::string> names;
        for (const auto& buff : unit.GetBuffs().GetList()) names.push_back(buff ? buff->name : "(none)");
        return names;
    }

    // The buff icon steps read so far: "StepINodeBuffableAdd Drudge Buff_Fervour".
    std::vector<std::string> Icons() const
    {
        return lanes.TextsOf(std::vector<std::string>{"StepINodeBuffableAdd", "StepINodeBuffableRemove"});
    }

private:
    template <class S>
    static std::string Icon(const S& step)
    {
        return step.GetUnitName() + " " + (step.GetBuff() ? step.GetBuff()->name : "(none)");
    }
};

} // namespace BuffActionTests
