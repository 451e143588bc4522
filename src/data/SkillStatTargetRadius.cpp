#include "data/SkillStatTargetRadius.h"

#include "data/SkillStatI2LocTargetRange.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatTargetRadius::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Radius", std::nullopt);
    stat = std::make_shared<SkillStatI2LocTargetRange>(index);
    setupedDescription = stat;
    setupedColor = nullptr;
}

SkillStat::STATE SkillStatTargetRadius::GetState() const
{
    return stat ? stat->GetState() : STATE::NEUTRAL;
}

void SkillStatTargetRadius::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
}

} // namespace Cindral::Dungeon::Attacks
