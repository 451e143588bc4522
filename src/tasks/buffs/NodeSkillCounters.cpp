/*
 * Copies a unit's skill set and drops from the copy the entries that hold no data.
 */
#include "tasks/buffs/NodeSkillCounters.h"

#include "data/ISkill.h"
#include "entities/INodeSkillable.h"

#include <algorithm>

namespace Cindral::Dungeon::Buffs::Tasks {

Data::SkillContainer::Skills NodeSkillCounters::Of(Entities::INodeSkillable* unit)
{
    if (!unit) return {};
    Data::SkillContainer::Skills skills = unit->GetSkills().GetAllSkills();
    // The null test comes first, as an empty entry has no GetData to call.
    std::erase_if(skills, [](const auto& skill) { return !skill || !skill->GetData(); });
    return skills;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
