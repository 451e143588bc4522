/*
 * Sends a target to the rules of a concrete check kind and finds the item and owner behind the
 * bound skill. Without a bound skill the lookups give no item and no owner instead of failing.
 */
#include "data/SkillInfo.h"

#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillInfo::CanTarget(Entities::INode* target) const
{
    using ERROR = ActionErrorConfig::ERROR;
    // One target may have several capabilities, so these tests are not exclusive and the first
    // refusal is returned. The cast pointer's type selects the virtual overload, not this function
    // again. A null target matches no cast and gives NONE.
    if (auto* skillable = dynamic_cast<Entities::INodeSkillable*>(target)) {
        if (const ERROR error = CanTarget(skillable); error != ERROR::NONE) return error;
    }
    if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(target)) {
        if (const ERROR error = CanTarget(destroyable); error != ERROR::NONE) return error;
    }
    if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(target)) {
        if (const ERROR error = CanTarget(buffable); error != ERROR::NONE) return error;
    }
    return ERROR::NONE;
}

ActionErrorConfig::ERROR SkillInfo::CheckEquipment() const
{
    IEquipment* item = skill ? skill->GetEquipment() : nullptr;
    return item ? item->GetInfo().CanUse(skill) : ActionErrorConfig::ERROR::NONE;
}

Entities::INodeSkillable* SkillInfo::GetOwner() const
{
    if (!skill) return nullptr;
    if (Entities::INodeSkillable* node = skill->GetNodeSkillable()) return node;
    // Falls back to casting the general owner when the skill has no grid unit stored.
    return dynamic_cast<Entities::INodeSkillable*>(skill->GetSkillable());
}

} // namespace Cindral::Dungeon::Data
