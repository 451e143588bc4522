#pragma once

#include "data/Buff.h"
#include "data/ISkill.h"
#include "data/ISkillable.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillContainer.h"

namespace Cindral::Dungeon::Data {

// The enhanced-equipment rule shared by the enhanced cooldowns and the repair value: a field
// summed over the buffs of one kind that the skill owner's skills give their owner at
// initialisation, never over the owner's buff container. Included by the rules' sources only.
class SkillEnhancement {
public:
    // Over every skill of the owner of `skill`, each buff of kind T its initialise behaviour
    // lists adds `field`; 0 without an owner.
    template <class T>
    static long long Sum(const ISkill& skill, int T::*field)
    {
        ISkillable* owner = skill.GetSkillable();
        SkillContainer* skills = owner ? owner->FindSkills() : nullptr;
        if (!skills) return 0;
        long long sum = 0;
        for (const auto& each : skills->GetAllSkills()) {
            const auto initialize = each ? each->Get<SkillBehaviourOwnerBuffableInitialize>() : nullptr;
            if (!initialize) continue;
            for (const auto& buff : initialize->GetBuffs()) {
                if (const auto* typed = dynamic_cast<const T*>(buff.get())) sum += typed->*field;
            }
        }
        return sum;
    }

    // The cooldown less the sum, held to 1..own: below 1 it reads 1, above the own cooldown (a
    // negative sum) the own cooldown; an own cooldown below 1 always reads 1.
    static int Cooldown(int own, long long sum);
};

} // namespace Cindral::Dungeon::Data
