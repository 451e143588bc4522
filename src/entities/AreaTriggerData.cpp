/*
 * Resets a zone's record at placement, relinks it after a load and names the values that are
 * saved. Serialize leaves out the cells and the info because Inject supplies them from the live
 * record, so a new field needs a place in one or the other.
 */
#include "entities/AreaTriggerData.h"

#include "entities/AreaTriggerInfo.h"
#include "entities/Player.h"
#include "grid/GridBorderOutsideOutline.h"
#include "platform/serialization/Archive.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

AreaTriggerData::AreaTriggerData() = default;
AreaTriggerData::~AreaTriggerData() = default;

void AreaTriggerData::Setup(std::vector<glm::vec3> coordinates, const glm::vec3& base)
{
    info = std::make_shared<Interactive::AreaTriggerInfo>();
    gridNodeCoordinates = std::move(coordinates);
    gridNodes.clear();
    basePosition = base;
    isTriggered = false;
    isActive = false;
}

void AreaTriggerData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<AreaTriggerData*>(old);
    auto* to = dynamic_cast<AreaTriggerData*>(loaded);
    // Null arguments fail the casts as well, so they end here too.
    if (!from || !to) return;
    to->gridNodes = from->gridNodes;
    // Both records now share one info, and with it the same outline.
    to->info = from->info;
    // Called on the loaded record, so that record's class decides which further links are taken.
    to->InjectKind(*from, *to);
}

void AreaTriggerData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("playerTriggerables", playerTriggerables);
    archive.Field("isShown", isShown);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("isTriggered", isTriggered);
    archive.Field("isActive", isActive);
    archive.Field("gridNodeCoordinates", gridNodeCoordinates);
    archive.Field("basePosition", basePosition);
    archive.Field("doNotStopMove", doNotStopMove);
}

} // namespace Cindral::Dungeon::Entities
