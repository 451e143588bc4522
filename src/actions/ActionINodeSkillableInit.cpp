/*
 * Brings a unit's skills and lasting modifiers up to date in four passes: grant the items' skills,
 * enable the set, add the items' modifiers, add the skills' modifiers. The order matters, because
 * the later passes walk a copy of the set taken after the grants, so a granted skill is enabled
 * and its modifiers are added in the same run. Each pass first checks what the unit holds, which
 * is what lets the action run again on the same unit.
 */
#include "actions/ActionINodeSkillableInit.h"

#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectIAttributableAddModifiers.h"
#include "gameeffects/GameEffectINodeSkillableAdd.h"
#include "gameeffects/GameEffectINodeSkillableEnable.h"

#include <algorithm>

namespace Cindral::Dungeon::Actions {

namespace {

// Whether the set holds a skill made from the same asset (a skill without asset matches only
// itself).
bool HoldsAsset(const Data::SkillContainer& skills, const std::shared_ptr<Data::ISkill>& skill)
{
    const auto asset = skill->GetRefSkill();
    return std::any_of(skills.GetAllSkills().begin(), skills.GetAllSkills().end(), [&](const auto& held) {
        // The asset test needs a non-null asset, or two different skills without one would match
        // as null equals null.
        return held == skill || (asset && held && held->GetRefSkill() == asset);
    });
}

} // namespace

std::vector<std::shared_ptr<Data::Attribute>> ActionINodeSkillableInit::GetEquipmentBehaviourOwnerAttributeModifier(
    const Data::EquipmentBehaviourOwnerAttributeModifier& behaviour)
{
    std::vector<std::shared_ptr<Data::Attribute>> kept;
    for (const auto& attribute : behaviour.GetAttributes().GetAll()) {
        const Data::Attribute* raw = attribute.get();
        // A cast of a null pointer gives null, so a null entry passes all three tests and is kept:
        // {HP maximum, other, null} comes out as {other, null}.
        if (dynamic_cast<const Data::AttributeArmorEnergeticMax*>(raw) || dynamic_cast<const Data::AttributeArmorPhysicalMax*>(raw) ||
            dynamic_cast<const Data::AttributeHPMax*>(raw)) {
            continue;
        }
        kept.push_back(attribute);
    }
    return kept;
}

std::vector<std::shared_ptr<Data::Attribute>> ActionINodeSkillableInit::NotHeld(
    const std::vector<std::shared_ptr<Data::Attribute>>& modifiers) const
{
    // A unit without an attribute container holds nothing, so the whole list is kept.
    const Data::AttributeModifierContainer* held = item->FindAttributes();
    std::vector<std::shared_ptr<Data::Attribute>> kept;
    for (const auto& modifier : modifiers) {
        // The list is compared with the unit, not with itself: a GUID that stands twice in one
        // list and is not held yet is kept twice. Null entries are kept too.
        if (modifier && held && held->GetModifier(modifier->GetGuid())) continue;
        kept.push_back(modifier);
    }
    return kept;
}

void ActionINodeSkillableInit::ManageGameEffects()
{
    if (!item) return;
    using namespace Blackbox::GameEffects;
    Data::SkillContainer* skills = item->FindSkills();
    // A unit without a skill set stops here, so its items' modifiers are not added either.
    if (!skills) return;

    for (const auto& equipment : item->GetEquipments().Gets()) {
        if (!equipment) continue;
        for (const auto& granted : equipment->GetAdditionalSkills()) {
            // The set is asked again for each granted skill, so when two items grant the same
            // asset the second finds it held and adds nothing.
            if (!granted || HoldsAsset(*skills, granted)) continue;
            Apply(std::make_shared<GameEffectINodeSkillableAdd>(item, granted));
        }
    }

    // A copy: enabling does not change the set, but the walk must not depend on it.
    const Data::SkillContainer::Skills all = skills->GetAllSkills();
    for (const auto& skill : all) {
        if (!skill || skills->IsEnabled(skill)) continue;
        Apply(std::make_shared<GameEffectINodeSkillableEnable>(item, skill));
    }

    // The items' lists lose the life maxima first and then what the unit holds; a list left empty
    // applies no effect.
    for (const auto& behaviour : item->GetEquipments().GetEquipmentsBehaviour<Data::EquipmentBehaviourOwnerAttributeModifier>()) {
        if (!behaviour) continue;
        auto modifiers = NotHeld(GetEquipmentBehaviourOwnerAttributeModifier(*behaviour));
        if (!modifiers.empty()) Apply(std::make_shared<GameEffectIAttributableAddModifiers>(item, std::move(modifiers)));
    }

    // The skills' lists skip the life-maximum filter, so a life maximum given by a skill is added
    // here. This pass comes after the items' one, so a GUID an item has just added counts as held.
    for (const auto& skill : all) {
        const auto behaviour = skill ? skill->Get<Data::SkillBehaviourOwnerAttributeModifier>() : nullptr;
        if (!behaviour) continue;
        auto modifiers = NotHeld(behaviour->GetAttributes().GetAll());
        if (!modifiers.empty()) Apply(std::make_shared<GameEffectIAttributableAddModifiers>(item, std::move(modifiers)));
    }
}

} // namespace Cindral::Dungeon::Actions
