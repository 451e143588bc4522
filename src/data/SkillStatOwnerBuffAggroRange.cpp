/*
 * Builds the name and value items of a row that has no colour item and is neutral in every case,
 * without reading the skill.
 */
#include "data/SkillStatOwnerBuffAggroRange.h"

#include "data/SkillStatI2LocOwnerBuffAggroRange.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatOwnerBuffAggroRange::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Range", std::nullopt);
    // The provider is not bound to a skill here; until its Initialize receives one, its text is
    // empty.
    stat = std::make_shared<SkillStatI2LocOwnerBuffAggroRange>();
    setupedDescription = stat;
    setupedColor = nullptr;
}

SkillStat::STATE SkillStatOwnerBuffAggroRange::GetState() const
{
    return STATE::NEUTRAL;
}

void SkillStatOwnerBuffAggroRange::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Attacks
