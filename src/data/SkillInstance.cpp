#include "data/SkillInstance.h"

#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

SkillInstance::SkillInstance() = default;

SkillInstance::SkillInstance(std::shared_ptr<Skill> asset, bool cache) : skill(std::move(asset)), cache(cache)
{
    if (!skill) return;
    for (const auto& attribute : skill->attributes.GetAll()) {
        if (attribute) attributes.Add(*attribute);
    }
}

SkillInstance::~SkillInstance() = default;

const SkillBehaviourTag* SkillInstance::GetBehaviourTag() const
{
    return skill ? skill->tag.get() : nullptr;
}

const SkillBehaviourType* SkillInstance::GetBehaviourType() const
{
    return skill ? skill->type.get() : nullptr;
}

const AttributeConstraints& SkillInstance::GetConstraints() const
{
    static const AttributeConstraints none;
    return skill ? skill->constraints : none;
}

void SkillInstance::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Required(archive, "refSkill", skill);
    archive.Field("attributes", attributes);
    archive.Field("useCache", cache);
}

} // namespace Cindral::Dungeon::Data
