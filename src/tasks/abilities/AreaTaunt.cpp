/*
 * Reads the taunt buff out of a skill and turns its two armour values into a floating text.
 * ReadBuff may return null, and Text accepts that, so its result can be passed straight on.
 */
#include "tasks/abilities/AreaTaunt.h"

#include "data/BuffAggro.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/ArmorGainText.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <optional>


namespace Cindral::Dungeon::Abilities::Tasks {

std::shared_ptr<Data::BuffAggro> AreaTaunt::ReadBuff(const Data::ISkill* skill)
{
    const auto owned = skill ? skill->Get<Data::SkillBehaviourOwnerBuffable>() : nullptr;
    auto buff = owned ? owned->GetBuff<Data::BuffAggro>() : nullptr;
    // A null skill, a skill without the behaviour and a behaviour without the buff all end here
    // with the same error.
    if (!buff) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) +
                                      "\": no BuffAggro among its owner buffs; the taunt's armour lines stay empty");
    }
    return buff;
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> AreaTaunt::Text(Entities::INode* unit, const Data::BuffAggro* buff,
                                                                     float duration)
{
    // No buff means no amounts rather than zeros: a buff with 0 armour still gets its lines.
    if (!buff) return ArmorGainText::Lines(unit, duration, std::nullopt, std::nullopt);
    return ArmorGainText::Lines(unit, duration, buff->armorPhysical, buff->armorEnergic);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
