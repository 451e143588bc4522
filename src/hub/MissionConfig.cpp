/*
 * Holds the ordered mission list and filters it for the current campaign, with the filter packed
 * in a function that looks up the save state itself.
 */
#include "hub/MissionConfig.h"

#include "hub/Mission.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

MissionConfig::MissionConfig() = default;
MissionConfig::~MissionConfig() = default;

void MissionConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("missions", missions);
}

Dungeon::Entities::LiveSequence<std::shared_ptr<Mission>> MissionConfig::GetAllAvailableMissions() const
{
    // The function keeps a bare pointer to this configuration and reads the list and the option
    // when it runs, not when the sequence is made.
    return Dungeon::Entities::LiveSequence<std::shared_ptr<Mission>>([this] {
        Saves::SaveState* state = Saves::SaveManager::Get();
        // Without a save state or hub record the option counts as off.
        const bool schismar = state && state->dataStarhold && state->dataStarhold->Settings().SchismarDlc();
        std::vector<std::shared_ptr<Mission>> available;
        for (const auto& mission : missions) {
            if (mission && (schismar || !mission->IsMissionDlcSchismar())) available.push_back(mission);
        }
        return available;
    });
}

std::shared_ptr<Mission> MissionConfig::GetFirstMission() const
{
    // Takes the front entry unfiltered, whatever the campaign's option says.
    return missions.empty() ? nullptr : missions.front();
}

} // namespace Cindral::Hub
