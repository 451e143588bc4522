/*
 * Fills the mission registry from its scene fields: three assets, then three icon names. An absent
 * icon name is read as empty text.
 */
#include "hub/MissionLibrary.h"

#include "hub/MissionConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "tasks/events/DungeonEventConfig.h"
#include "tasks/exploration/DungeonModifierConfig.h"

namespace Cindral::Hub {

MissionLibrary::MissionLibrary() = default;
MissionLibrary::~MissionLibrary() = default;

void MissionLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    missions = fields.GetAsset<MissionConfig>("missions");
    events = fields.GetAsset<Dungeon::Exploration::DungeonEventConfig>("events");
    modifiers = fields.GetAsset<Dungeon::Exploration::DungeonModifierConfig>("modifiers");
    rewardIconData = fields.GetString("rewardIconData", "");
    // An absent field and one written as empty text look the same here, and both warn. Loading
    // goes on either way, and the other two icons get no warning.
    if (rewardIconData.empty()) {
        Brasswick::Engine::Log::Warning(fields.Context() +
                                        ", field 'rewardIconData': no icon; currency and new-commander rewards show none");
    }
    rewardIconNoctrine = fields.GetString("rewardIconNoctrine", "");
    rewardIconXP = fields.GetString("rewardIconXP", "");
}

} // namespace Cindral::Hub
