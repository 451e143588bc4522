#include "data/SkillContainer.h"

#include "data/ISkill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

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

void SkillContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "skills", skills);
    Saves::SaveChecks::Items(archive, "disabledSkills", disabled);
}

} // namespace Cindral::Dungeon::Data
