/*
 * Picks a colour from the damage type in the bound skill's targeting rule. Initialize keeps only a
 * weak handle, and GetColor walks from it to the rule's first value on every call, so no colour is
 * stored here.
 */
#include "data/SkillStatColorTargetDamage.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatColorTargetDamage::Initialize(const std::any& linkedObject)
{
    // The pointer form of any_cast gives null on a type mismatch and does not throw, so a foreign
    // object and a null skill both leave an empty handle and no colour.
    const auto* linked = std::any_cast<Data::ISkill*>(&linkedObject);
    skill = linked && *linked ? (*linked)->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

std::optional<Brasswick::Engine::Color> SkillStatColorTargetDamage::GetColor() const
{
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
    const auto held = skill.lock();
    const auto target = held ? (*held)->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = target ? target->GetInfo(index) : nullptr;
    if (!rule || rule->values.empty() || !rule->values.front()) return std::nullopt;
    switch (rule->values.front()->GetDamageType()) {
    case DAMAGE_TYPE::HEALTH: return Entities::ColorConstant::health;
    case DAMAGE_TYPE::HEALTH_PHYSICAL: return Entities::ColorConstant::armorPhysical;
    case DAMAGE_TYPE::HEALTH_ENERGETIC: return Entities::ColorConstant::armorEnergetic;
    default: return std::nullopt;
    }
}

void SkillStatColorTargetDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
}

} // namespace Cindral::Dungeon::Attacks
