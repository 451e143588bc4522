/*
 * Derives a skill's counters and task lookup from its virtual accessors, counting missing data as
 * zero.
 */
#include "data/ISkill.h"

#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

int ISkill::GetRemainingUseInTurn() const
{
    const SkillData* data = GetData();
    // Widened to long long so the subtraction cannot overflow int; limit 2 with 3 uses gives -1.
    const long long remaining = static_cast<long long>(GetLimitUseInTurn()) - (data ? data->nbUseInTurn : 0);
    return static_cast<int>(std::clamp<long long>(remaining, INT_MIN, INT_MAX));
}

int ISkill::GetCooldown() const
{
    const SkillData* data = GetData();
    return data ? data->cooldown : 0;
}

SkillBehaviourTask* ISkill::GetBehaviourTask() const
{
    // The returned pointer owns nothing: it stays valid only while something else holds the
    // behaviour.
    return Get<SkillBehaviourTask>().get();
}

} // namespace Cindral::Dungeon::Data
