/*
 * Assembles the heal row of one targeting rule from a name, a value text and a colour, and leaves
 * the row's state to the value provider.
 */
#include "data/SkillStatTargetHeal.h"

#include "data/SkillStatColorTargetHeal.h"
#include "data/SkillStatI2LocTargetHeal.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatTargetHeal::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Heal", std::nullopt);
    // The provider takes a copy of the index, so a later change to the row's index, such as
    // loading it, needs another Setup to show.
    stat = std::make_shared<SkillStatI2LocTargetHeal>(index);
    setupedDescription = stat;
    setupedColor = std::make_shared<SkillStatColorTargetHeal>(index);
}

SkillStat::STATE SkillStatTargetHeal::GetState() const
{
    // Before Setup there is no provider to ask, and the row counts as neutral.
    return stat ? stat->GetState() : STATE::NEUTRAL;
}

void SkillStatTargetHeal::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
}

} // namespace Cindral::Dungeon::Attacks
