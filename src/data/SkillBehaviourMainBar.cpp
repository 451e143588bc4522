/*
 * Picks the colour of a main bar skill from its type and its current cost. The tests run in rising
 * priority, each overwriting the colour before it.
 */
#include "data/SkillBehaviourMainBar.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourType.h"
#include "entities/ColorConstant.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Brasswick::Engine::Color SkillBehaviourMainBar::GetUseColor() const
{
    using Entities::ColorConstant;
    Brasswick::Engine::Color color = ColorConstant::cognitionNoCost;
    const ISkill* skill = GetSkill();
    const SkillBehaviourType* types = skill ? skill->GetBehaviourType() : nullptr;
    // A missing skill or type behaviour counts as not being an action.
    if (!types || !types->Is(SkillBehaviourType::TYPE::ACTION)) color = ColorConstant::freeActionUse;
    const auto cost = skill ? skill->Get<SkillBehaviourTacticalPointCost>() : nullptr;
    // Tested last so that cost wins: a free action costing 2 gets cognitionCost, not
    // freeActionUse.
    if (cost && cost->GetCost() >= 1) color = ColorConstant::cognitionCost;
    return color;
}

void SkillBehaviourMainBar::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isDefaultEquipmentSkill", isDefaultEquipmentSkill);
}

} // namespace Cindral::Dungeon::Data
