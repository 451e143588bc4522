/*
 * Builds the critical row from a fixed name term and one provider for both text and state.
 */
#include "data/SkillStatCritical.h"

#include "data/SkillStatI2LocCritical.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatCritical::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Critical", std::nullopt);
    stat = std::make_shared<SkillStatI2LocCritical>();
    // The same provider is held twice: SkillStat::Initialize binds it to the skill through this
    // base pointer, and GetState reads it through stat.
    setupedDescription = stat;
    setupedColor = nullptr;
}

SkillStat::STATE SkillStatCritical::GetState() const
{
    return stat ? stat->GetState() : STATE::NEUTRAL;
}

void SkillStatCritical::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Attacks
