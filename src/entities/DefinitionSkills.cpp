/*
 * Turns skill assets into run-time skills, singly or appended to a list. Append rejects an empty
 * asset before it reaches Make, which does no check itself.
 */
#include "entities/DefinitionSkills.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::shared_ptr<Data::ISkill> DefinitionSkills::Make(const std::shared_ptr<Data::Skill>& asset)
{
    return std::make_shared<Data::SkillInstance>(asset, false);
}

std::vector<std::shared_ptr<Data::ISkill>> DefinitionSkills::Append(std::vector<std::shared_ptr<Data::ISkill>> made,
                                                                   const std::vector<std::shared_ptr<Data::Skill>>& assets,
                                                                   const std::string& owner)
{
    // Reserves the final size once: 2 skills made and 3 assets reserve 5.
    made.reserve(made.size() + assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Throwing discards the local list, so the caller never receives a partial one.
        if (!assets[i]) throw std::invalid_argument(owner + ": skills[" + std::to_string(i) + "] has no skill");
        made.push_back(Make(assets[i]));
    }
    return made;
}

} // namespace Cindral::Dungeon::Entities
