/*
 * Reads the settings that zone placement components share, turns the bounds object into cell
 * positions and copies both into a zone's record. The cells are taken once, by whichever caller of
 * TakeCoordinates comes first, and later set-ups reuse the stored list.
 */
#include "entities/AreaTriggerDataMb.h"

#include "entities/AreaTriggerData.h"
#include "entities/Player.h"
#include "grid/GridManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

void AreaTriggerDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current value serves as the default here and below, so an absent field leaves its
    // setting unchanged.
    boundsContainer = fields.GetString("boundsContainer", boundsContainer);
    if (fields.Has("playerTriggerables")) playerTriggerables = fields.GetAssetList<Player>("playerTriggerables");
    isShown = fields.GetBool("isShown", isShown);
    const int level = fields.GetInt("awakeLevel", static_cast<int>(awakeLevel));
    // Tested as a plain int before the cast to the enum: 7 passes, while 8 and -1 are reported.
    if (level < 0 || level > 7) fields.Fail("awakeLevel", "must be 0 to 7");
    awakeLevel = static_cast<Exploration::AWAKE_LEVEL>(level);
    doNotStopMove = fields.GetBool("doNotStopMove", doNotStopMove);
}

void AreaTriggerDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // An unset path is allowed; TakeCoordinates then leaves the cell list as it is.
    if (!boundsContainer.empty() && !FindBelow(boundsContainer)) {
        fields.Fail("boundsContainer", "no object '" + boundsContainer + "' below this one");
    }
}

Brasswick::Engine::GameObject* AreaTriggerDataMb::FindBelow(const std::string& path) const
{
    if (path.empty()) return nullptr;
    if (path == ".") return GetGameObject();
    return GetGameObject()->FindChild(path);
}

void AreaTriggerDataMb::TakeCoordinates()
{
    if (coordinatesTaken) return;
    // Set before the lookup, so a bounds object that is not found is not searched for again.
    coordinatesTaken = true;
    if (Brasswick::Engine::GameObject* bounds = FindBelow(boundsContainer)) {
        gridNodeCoordinates = Grids::GridManager::GetGridNodeCoordinates(*bounds);
        // The bounds meshes only mark out the zone for the room's author: the player sees the
        // zone's outline, never them.
        bounds->SetActive(false);
    }
}

void AreaTriggerDataMb::SetupData(AreaTriggerData& data)
{
    TakeCoordinates();
    // The list is passed by value: the record gets its own copy, and this component keeps the
    // cells for another set-up.
    data.Setup(gridNodeCoordinates, GetTransform()->Position());
    data.playerTriggerables = playerTriggerables;
    data.awakeLevel = awakeLevel;
    data.isShown = isShown;
    data.doNotStopMove = doNotStopMove;
}

} // namespace Cindral::Dungeon::Entities
