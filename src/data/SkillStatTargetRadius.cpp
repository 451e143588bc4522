/*
 * Runs the setup of the range row and replaces only its name.
 */
#include "data/SkillStatTargetRadius.h"

#include "framework/Localization/I2LocItem.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatTargetRadius::Setup(Data::ISkill* skill)
{
    SkillStatTargetRange::Setup(skill);
    // Assigned after the base Setup, so the radius name is the one that remains.
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Radius", std::nullopt);
}

} // namespace Cindral::Dungeon::Attacks
