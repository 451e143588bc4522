/*
 * Swaps the form of a skill around one effect on the item's behaviour. IsAngry reads the item's
 * record on each call, while Calm and Angry take the wanted form from the skill's own pair and
 * hand it to UpdateSkill. The order in ManageGameEffects matters, because the same question is
 * asked before and after the effect.
 */
#include "actions/ActionEquipmentBehaviourVessantUse.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourVessant.h"
#include "gameeffects/GameEffectEquipmentBehaviourVessantUse.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionEquipmentBehaviourVessantUse::ActionEquipmentBehaviourVessantUse(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour,
    std::shared_ptr<Data::ISkill> skill)
    : ActionEquipmentBehaviour(std::move(equipment), std::move(behaviour)),
      skill(std::move(skill))
{
}

bool ActionEquipmentBehaviourVessantUse::IsAngry() const
{
    // A missing item or record counts as not angry, so neither swap happens then.
    const auto record = equipment ? equipment->GetData<Data::EquipmentBehaviourVessantData>() : nullptr;
    return record && record->IsAngry();
}

void ActionEquipmentBehaviourVessantUse::Calm()
{
    const auto pair = skill ? skill->Get<Data::SkillBehaviourVessant>() : nullptr;
    if (pair) skill->UpdateSkill(pair->GetBaseSkill());
}

void ActionEquipmentBehaviourVessantUse::Angry()
{
    const auto pair = skill ? skill->Get<Data::SkillBehaviourVessant>() : nullptr;
    if (pair) skill->UpdateSkill(pair->GetVessantSkill());
}

void ActionEquipmentBehaviourVessantUse::ManageGameEffects()
{
    if (IsAngry()) Calm();
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEquipmentBehaviourVessantUse>(equipment, behaviour));
    // Asked again because the effect may have changed the record; an answer kept from before would
    // choose the form by the old level.
    if (IsAngry()) Angry();
}

} // namespace Cindral::Dungeon::Actions
