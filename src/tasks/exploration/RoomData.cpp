#include "tasks/exploration/RoomData.h"

#include "framework/Utils/ListExtensions.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Exploration {

void RoomData::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("tileset", tileset);
    archive.Field("roomType", type);
    archive.Field("cells", cells);
    archive.Field("templates", templates);
    if (!archive.IsReading()) return;
    if (!Room::IsValid(tileset)) {
        archive.Fail("room '" + name + "': tileset: unknown tileset " + std::to_string(static_cast<int>(tileset)));
    }
    if (!Room::IsValid(type)) {
        archive.Fail("room '" + name + "': roomType: unknown room type " + std::to_string(static_cast<int>(type)));
    }
    if (cells.empty()) archive.Fail("room '" + name + "': cells: a room covers at least one cell");
    // A battle opens the scene named after its room: a room of a tomb's tileset without one
    // could be drawn by its missions and never load. Rooms of the test tileset are drawn by no
    // mission and may stand on a map only. Only a content load has a folder to look in.
    if (tileset == Room::TILESET::TEST) return;
    const std::string scene = "scenes/" + name + ".json";
    const auto hasScene = Brasswick::Engine::ContentRegistry::LoadingFolderHas(scene);
    if (hasScene && !*hasScene) {
        archive.Fail("room '" + name + "' (GUID " + guid.ToString() + "): name: no scene " + scene + " to open");
    }
}

std::vector<const RoomTemplateData*> RoomData::GetAvailableTemplates(int overallAwakening) const
{
    std::vector<const RoomTemplateData*> result;
    for (const RoomTemplateData& entry : templates) {
        if (entry.IsAvailable(overallAwakening)) result.push_back(&entry);
    }
    return result;
}

const RoomTemplateData* RoomData::GetRandomAvailableTemplate(int overallAwakening) const
{
    const std::vector<const RoomTemplateData*> available = GetAvailableTemplates(overallAwakening);
    if (available.empty()) return GetRandomTemplate();
    return Brasswick::Utils::ListExtensions::GetRandom(available);
}

const RoomTemplateData* RoomData::GetRandomTemplate() const
{
    if (templates.empty()) {
        Brasswick::Engine::Log::Error("[RoomData] the room " + name + " has no template to draw");
        return nullptr;
    }
    std::vector<const RoomTemplateData*> shuffled;
    for (const RoomTemplateData& entry : templates) shuffled.push_back(&entry);
    Brasswick::Utils::ListExtensions::Shuffle(shuffled);
    for (const RoomTemplateData* entry : shuffled) {
        if (!entry->onlyForTesting) return entry;
    }
    return shuffled.front();
}

} // namespace Cindral::Dungeon::Exploration
