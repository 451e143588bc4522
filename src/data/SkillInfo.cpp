#include "data/SkillInfo.h"

#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillInfo::CheckEquipment() const
{
    IEquipment* item = skill ? skill->GetEquipment() : nullptr;
    return item ? item->GetInfo().CanUse(skill) : ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
