/*
 * Reuses the whole setup of the damage row and replaces only its name.
 */
#include "data/SkillStatTargetDamageArea.h"

#include "framework/Localization/I2LocItem.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatTargetDamageArea::Setup(Data::ISkill* skill)
{
    SkillStatTargetDamage::Setup(skill);
    // Assigned after the base Setup so that this name is the one that remains.
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Damage_Area", std::nullopt);
}

} // namespace Cindral::Dungeon::Attacks
