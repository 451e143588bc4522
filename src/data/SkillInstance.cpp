#include "data/SkillInstance.h"

#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/BuffContainer.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/ISkillable.h"
#include "data/Skill.h"
#include "data/SkillBehaviour.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "platform/serialization/Archive.h"
#include "entities/INodeBuffable.h"
#include "saves/SaveChecks.h"

#include <algorithm>
#include <climits>

namespace Cindral::Dungeon::Data {

SkillInstance::SkillInstance() = default;

SkillInstance::SkillInstance(std::shared_ptr<Skill> asset, bool cache) : skill(std::move(asset)), cache(cache)
{
    CopyAttributes();
}

void SkillInstance::CopyAttributes()
{
    if (!skill) return;
    for (const auto& attribute : skill->attributes.GetAll()) {
        if (attribute) attributes.Add(*attribute);
    }
}

void SkillInstance::UpdateSkill(const std::shared_ptr<Skill>& asset)
{
    if (!asset) return;
    skill = asset;
    // The modifiers the skill received stay with it; only the attributes they modify change.
    const AttributeModifierContainer::Modifiers modifiers = attributes.GetModifierList();
    attributes = AttributeModifierContainer();
    // Attributes first: a modifier added after them is pushed into the held ones, while an
    // attribute added after a modifier would take it into the asset's own object instead.
    CopyAttributes();
    attributes.AddModifiers(modifiers);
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

std::vector<std::shared_ptr<SkillBehaviour>> SkillInstance::GetBehaviours() const
{
    return skill ? skill->GetBehaviours() : std::vector<std::shared_ptr<SkillBehaviour>>{};
}

int SkillInstance::GetLimitUseInTurn() const
{
    const auto limit = attributes.Has<AttributeSkillLimitUseInTurn>();
    if (!limit) return INT_MAX;
    long long total = Attribute::ToInt(limit->GetValue());
    if (total == 0) return INT_MAX;
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(owner);
    if (buffable && equipment) {
        for (const auto& raise : buffable->GetBuffs().Gets<BuffEquipmentLimitUsePerTurn>()) total += raise->toAdd;
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void SkillInstance::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Required(archive, "refSkill", skill);
    archive.Field("attributes", attributes);
    archive.Field("useCache", cache);
    archive.Field("data", data);
}

} // namespace Cindral::Dungeon::Data
