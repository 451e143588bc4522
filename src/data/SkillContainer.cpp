#include "data/SkillContainer.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<ISkill> SkillContainer::Get(SkillBehaviourTag::TAG tag) const
{
    for (const auto& skill : skills) {
        if (!IsEnabled(skill)) continue;
        const SkillBehaviourTag* tags = skill->GetBehaviourTag();
        if (tags && tags->Has(tag)) return skill;
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Data
