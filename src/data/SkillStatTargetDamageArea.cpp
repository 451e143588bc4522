#include "data/SkillStatTargetDamageArea.h"

#include "data/SkillStatColorTargetDamage.h"
#include "data/SkillStatI2LocTargetDamage.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatTargetDamageArea::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Damage_Area", std::nullopt);
    stat = std::make_shared<SkillStatI2LocTargetDamage>(index);
    setupedDescription = stat;
    setupedColor = std::make_shared<SkillStatColorTargetDamage>(index);
}

SkillStat::STATE SkillStatTargetDamageArea::GetState() const
{
    return stat ? stat->GetState() : STATE::NEUTRAL;
}

Grids::DamageConstant::DAMAGE_TYPE SkillStatTargetDamageArea::GetDamageType() const
{
    return stat ? stat->GetDamageType() : Grids::DamageConstant::DAMAGE_TYPE::NONE;
}

void SkillStatTargetDamageArea::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
}

} // namespace Cindral::Dungeon::Attacks
