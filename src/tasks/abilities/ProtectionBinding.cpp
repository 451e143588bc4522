/*
 * Ties an owner to the unit it protects: Line draws the effect between their centres, and Bind
 * points the skill's protective buffs at the unit and adds them to the owner. The two are
 * independent, so the caller runs both.
 */
#include "tasks/abilities/ProtectionBinding.h"

#include "data/BuffDefensiveMatrix.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFXDefensiveLine.h"

#include <string>

namespace Cindral::Dungeon::Abilities::Tasks {

std::shared_ptr<Blackbox::Steps::IStep> ProtectionBinding::Line(const Entities::INode* owner, const Entities::INode* unit)
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->defensiveLine : std::string();
    const glm::vec3 from = owner ? owner->GetCenterPosition() : glm::vec3(0.0f);
    // Without a unit the line ends where it starts, with a zero direction.
    const glm::vec3 to = unit ? unit->GetCenterPosition() : from;
    auto play = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFXDefensiveLine>>(path, from, to - from);
    if (Effects::VFXDefensiveLine* line = play->GetVfx()) {
        line->SetDuration(LINE_DURATION);
        line->SetTarget(to);
    }
    return play;
}

Brasswick::Engine::Routine ProtectionBinding::Bind(UnitTurn::Tasks::TaskINodeSkillableSkillExecute& task,
                                                   Entities::INodeSkillable* unit, float& lastDodge)
{
    // Cleared before the checks, so an early exit reports 0 and not an earlier value. The
    // reference must stay valid until the routine ends.
    lastDodge = 0.0f;
    const Data::ISkill* skill = task.GetSkill();
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(task.GetNodeSkillable());
    const auto targets = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    if (!unit || !owner || !targets) co_return;
    for (const auto& buff : targets->GetBuffs()) {
        auto protection = std::dynamic_pointer_cast<Data::BuffDefensiveMatrix>(buff);
        if (!protection) continue;
        // The target is set before the add task runs, so the buff already knows its unit when it
        // is added.
        protection->SetTarget(unit);
        // With several such buffs the last one counts: 20 then 35 leaves 35.
        lastDodge = protection->dodgePercent;
        co_yield task.Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(owner, protection));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
