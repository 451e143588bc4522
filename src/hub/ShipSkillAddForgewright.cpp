/*
 * A ship upgrade that builds a commander record from its authored definition and hands it to the
 * current team.
 */
#include "hub/ShipSkillAddForgewright.h"

#include "entities/ForgewrightDataBase.h"
#include "hub/ForgewrightData.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTeam.h"

namespace Cindral::Hub {

void ShipSkillAddForgewright::Serialize(Brasswick::Engine::Archive& archive)
{
    ShipSkill::Serialize(archive);
    archive.Field("forgewright", forgewright);
}

void ShipSkillAddForgewright::Execute()
{
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    // Tested before Create() so that no commander record is made when there is no team to take it.
    if (!team) return;
    // A commander definition always makes a commander record; without one Create logs why.
    if (auto commander = std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(forgewright))) {
        // The pointer is moved, so this function keeps no share in the new commander once the team
        // has it.
        team->AddForgewright(std::move(commander));
    }
}

std::string ShipSkillAddForgewright::GetDescription() const
{
    return Describe("UI/TechShipAdditionalForgewright");
}

} // namespace Cindral::Hub
