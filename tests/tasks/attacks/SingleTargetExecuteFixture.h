#pragma once

#include "tasks/AttackExecutionFixture.h"
#include "support/FixedRandom.h"
#include "support/LaneReader.h"

#include "blackbox/StepWaitLastStepLayer.h"
#include "data/AttributeDodge.h"
#include "data/BuffContainer.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "data/AttributeModifierContainer.h"
#include "platform/util/Guid.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Random.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

#include <memory>
#include <string>
#include <vector>

namespace SingleTargetTests {

using namespace AttackExecutionTests;
using Execute = Attacks::Tasks::TaskSkillAttackSingleTargetExecute;
using Draw = ScriptedRandom::Draw;

inline Draw P(float answer) { return ScriptedRandom::Percent(answer); }
inline Draw Roll(int min, int max, int answer) { return ScriptedRandom::Roll(min, max, answer); }
// The dodge notice's coin: 1 keeps the attacker's remark away.
inline Draw Coin(int side) { return ScriptedRandom::Coin(side); }

// The execution with its miss point readable, as a weapon class would see it.
class MissProbe : public Execute {
public:
    using Execute::Execute;
    using Execute::MissPoint;
};

// The attack battle of the skill tasks (the player's drudge, the enemy's warrior, the attack
// tutorials open) with the single-target attacks built as the game builds them: from the skill
// asset's attack template with the target added first. The rolls are scripted (every scripted
// draw made, none beyond) and the timeline is read lane by lane while the attack plays.
class SingleTargetExecuteFixture : public AttackExecutionFixture {
protected:
    void SetUp() override
    {
        AttackExecutionFixture::SetUp();
        if (HasFatalFailure()) return;
        // "CHARACTER_1 DEFAULT": the lane and sub-lane the join waits for.
        lanes.Describe<Blackbox::Steps::StepWaitLastStepLayer>([](const Blackbox::Steps::StepWaitLastStepLayer& step) {
            const std::string text = step.ToString();
            const std::string from = " wait for ";
            const auto begin = text.find(from);
            const auto end = text.find(" step :");
            if (begin == std::string::npos || end == std::string::npos) return text;
            std::string lane = text.substr(begin + from.size(), end - begin - from.size());
            const auto sub = lane.find(" sub ");
            if (sub != std::string::npos) lane.replace(sub, 5, " ");
            return lane;
        });
        warrior->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 14);
    }

    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        AttackExecutionFixture::TearDown();
    }

    // The attack of the skill's template on the target, of the given kind, aimed by a result
    // under the skill's first rule.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> Build(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                                         Entities::INodeDestroyable* target,
                                                                         TASK_ATTACK_TYPE type = TASK_ATTACK_TYPE::NORMAL)
    {
        EXPECT_NE(skill, nullptr);
        if (!skill || !skill->GetBehaviourTask()) return nullptr;
        auto attack = skill->GetBehaviourTask()->GetTaskAttackExecute();
        EXPECT_NE(attack, nullptr);
        auto* aimed = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get());
        if (!aimed) return nullptr;
        aimed->AddTargetInfo(Aim(owner, skill, target));
        attack->SetAttackType(type);
        return attack;
    }

    static std::shared_ptr<Grids::TargetDestroyableInfo> Aim(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                             Entities::INodeDestroyable* target)
    {
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, target);
        const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
        info->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
        return info;
    }

    // Runs the attack to its end with the rolls scripted; false when it did not end.
    bool Strike(std::shared_ptr<Blackbox::Tasks::ITask> attack, std::vector<Draw> draws, int frames = 900)
    {
        auto source = std::make_shared<ScriptedRandom>(std::move(draws));
        Brasswick::Engine::Random::SetSource(source);
        const bool ended = lanes.Run(*app, std::move(attack), frames);
        Brasswick::Engine::Random::ResetSource();
        EXPECT_TRUE(source->Done()) << source->Report();
        return ended;
    }

    // The unit's dodge, as its only dodge attribute.
    static void Dodge(Entities::INodeAttributable& unit, float value)
    {
        unit.GetAttributes().Add(*Data::Attribute::CreateDefault<Data::AttributeDodge>(Brasswick::Engine::Guid::New(), value));
    }

    static int Health(Entities::INodeDestroyable& unit) { return unit.GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); }

    static bool Holds(Entities::NodeControllable& unit, const std::string& buffName)
    {
        for (const auto& held : unit.GetBuffs().GetList()) {
            if (held && held->name == buffName) return true;
        }
        return false;
    }

    // The texts of the steps on the lane whose class is one of the kinds.
    std::vector<std::string> LaneOf(LAYER lane, const std::vector<std::string>& kinds) const
    {
        std::vector<std::string> kept;
        for (const auto& entry : lanes.Lane(lane)) {
            for (const auto& kind : kinds) {
                if (entry.kind == kind) {
                    kept.push_back(entry.Text() + (entry.instant ? " (instant)" : ""));
                    break;
                }
            }
        }
        return kept;
    }

    LaneReader lanes;
};

} // namespace SingleTargetTests
