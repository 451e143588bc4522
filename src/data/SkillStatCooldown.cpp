/*
 * Builds the cooldown row from a fixed name term and one provider for both text and state.
 */
#include "data/SkillStatCooldown.h"

#include "data/SkillStatI2LocCooldown.h"
#include "framework/Localization/I2LocItem.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Attacks {

void SkillStatCooldown::Setup(Data::ISkill* /*skill*/)
{
    setupedName = std::make_shared<Brasswick::Localization::I2LocItem>("UI/SkillInfo_Cooldown", std::nullopt);
    stat = std::make_shared<SkillStatI2LocCooldown>();
    // The same provider is held twice: SkillStat::Initialize binds it to the skill through this
    // base pointer, and GetState reads it through stat.
    setupedDescription = stat;
    setupedColor = nullptr;
}

SkillStat::STATE SkillStatCooldown::GetState() const
{
    return stat ? stat->GetState() : STATE::NEUTRAL;
}

void SkillStatCooldown::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Attacks
