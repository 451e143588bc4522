#include "data/SkillInstance.h"

#include "data/Skill.h"

namespace Cindral::Dungeon::Data {

SkillInstance::SkillInstance(std::shared_ptr<Skill> asset, bool cache) : skill(std::move(asset)), cache(cache)
{
    if (!skill) return;
    for (const auto& attribute : skill->attributes.GetAll()) {
        if (attribute) attributes.Add(*attribute);
    }
}

SkillInstance::~SkillInstance() = default;

const AttributeConstraints& SkillInstance::GetConstraints() const
{
    static const AttributeConstraints none;
    return skill ? skill->constraints : none;
}

} // namespace Cindral::Dungeon::Data
