#pragma once

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <string>

namespace SupportTests {

// Notes every attack that gets past its checks, as "Strike <owner> <skill> <attack type>
// <target>", the kind read from the attack then running; it stops listening when destroyed.
class StrikeListener {
public:
    using Attack = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;

    // The subscription is keyed on this object's address, so the destructor must pass the same
    // pair, and a copy would not be subscribed.
    StrikeListener() { Attack::OnAttack.Add({this, &StrikeListener::Heard}); }
    ~StrikeListener() { Attack::OnAttack.Remove({this, &StrikeListener::Heard}); }
    StrikeListener(const StrikeListener&) = delete;
    StrikeListener& operator=(const StrikeListener&) = delete;

    void Heard(Cindral::Dungeon::Entities::INodeSkillable* owner, Cindral::Dungeon::Data::ISkill* skill,
               Cindral::Dungeon::Grids::TargetDestroyableInfo* target, Attack::VessantType)
    {
        const auto asset = skill ? skill->GetRefSkill() : nullptr;
        // The cast yields null when the current task is absent or not an attack, and the kind then
        // reads "?". Otherwise it is the enum's number: kind 2 with no skill gives "Strike A
        // (none) 2 B".
        const auto* running = dynamic_cast<const Cindral::Dungeon::UnitTurn::Tasks::ITaskNodeSkillableSkillAttack*>(
            Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask().get());
        Cindral::Dungeon::Blackbox::StandInCalls::Note(
            "Strike " + Cindral::Config::NodeName::Of(owner) + " " + (asset ? asset->name : std::string("(none)")) + " " +
            (running ? std::to_string(static_cast<int>(running->GetAttackType())) : std::string("?")) + " " +
            Cindral::Config::NodeName::Of(target ? target->GetTarget() : nullptr));
    }
};

} // namespace SupportTests
