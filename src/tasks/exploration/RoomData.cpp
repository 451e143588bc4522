#include "tasks/exploration/RoomData.h"

#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

void RoomDataTemplate::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("template", roomTemplate);
    archive.Field("isTest", isTest);
    archive.Field("useAwakeningConstraint", useAwakeningConstraint);
    archive.Field("awakeningConstraint", awakeningConstraint);
    if (archive.IsReading() && !RoomTemplateData::IsValid(roomTemplate)) {
        archive.Fail("template " + std::to_string(static_cast<int>(roomTemplate)) + " is not a template number (0 to 9)");
    }
}

void RoomData::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("tileset", tileset);
    archive.Field("roomType", type);
    archive.Field("templates", templates);
    if (!archive.IsReading()) return;
    if (!Room::IsValid(tileset)) {
        archive.Fail("room '" + name + "': unknown tileset " + std::to_string(static_cast<int>(tileset)));
    }
    if (!Room::IsValid(type)) {
        archive.Fail("room '" + name + "': unknown room type " + std::to_string(static_cast<int>(type)));
    }
}

std::vector<RoomTemplateData::TEMPLATE> RoomData::GetAvailableTemplates(int overallAwakening) const
{
    std::vector<RoomTemplateData::TEMPLATE> result;
    for (const RoomDataTemplate& entry : templates) {
        if (entry.IsAvailable(overallAwakening)) result.push_back(entry.roomTemplate);
    }
    return result;
}

} // namespace Cindral::Dungeon::Exploration
