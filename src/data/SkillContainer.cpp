/*
 * Looks skills up by tag and serializes the set with its enabled and disabled lists. Both lookups
 * walk forwards and return the first match; they differ only in the list they search.
 */
#include "data/SkillContainer.h"

#include "data/ISkill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <optional>

namespace Cindral::Dungeon::Data {

std::shared_ptr<ISkill> SkillContainer::Get(SkillBehaviourTag::TAG tag) const
{
    for (const auto& skill : enabledSkills) {
        const SkillBehaviourTag* tags = skill->GetBehaviourTag();
        // When two enabled skills share a tag, the one enabled earlier wins, although
        // GetEnabledSkills lists the later one first.
        if (tags && tags->Has(tag)) return skill;
    }
    return nullptr;
}

std::shared_ptr<ISkill> SkillContainer::GetInAllSkill(SkillBehaviourTag::TAG tag) const
{
    for (const auto& skill : skills) {
        const SkillBehaviourTag* tags = skill->GetBehaviourTag();
        if (tags && tags->Has(tag)) return skill;
    }
    return nullptr;
}

void SkillContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "skills", skills);
    // The optional keeps a missing list apart from an empty one: an empty list that was saved
    // stays empty and is not rebuilt below.
    std::optional<Skills> enabled;
    if (archive.IsWriting()) enabled = enabledSkills;
    Saves::SaveChecks::Items(archive, "enabledSkills", enabled);
    Saves::SaveChecks::Items(archive, "disabledSkills", disabledSkills);
    if (archive.IsWriting()) return;
    if (enabled) {
        enabledSkills = std::move(*enabled);
        return;
    }
    enabledSkills.clear();
    // Rebuilt in set order: with skills A, B, C and B disabled, the enabled list becomes A, C.
    for (const auto& skill : skills) {
        if (std::find(disabledSkills.begin(), disabledSkills.end(), skill) == disabledSkills.end()) {
            enabledSkills.push_back(skill);
        }
    }
}

} // namespace Cindral::Dungeon::Data
