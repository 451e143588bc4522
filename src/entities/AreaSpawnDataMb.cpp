/*
 * Turns a spawn zone's authored fields into the settings of an AreaSpawn record. Start and Setup
 * both ask for the coordinates, and whichever runs first does the work.
 */
#include "entities/AreaSpawnDataMb.h"

#include "entities/AreaSpawn.h"
#include "entities/AreaSpawnData.h"
#include "grid/GridManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

void AreaSpawnDataMb::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const int start = fields.GetInt("startPosition", static_cast<int>(startPosition));
    // The range is tested on the plain int, before the cast to the enum; 3 or -1 is reported.
    if (start < 0 || start > 2) fields.Fail("startPosition", "must be 0, 1 or 2");
    startPosition = static_cast<START_POSITION>(start);
    boundsContainer = fields.GetString("boundsContainer", boundsContainer);
    forReinforcement = fields.GetBool("forReinforcement", forReinforcement);
}

void AreaSpawnDataMb::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // An empty path is valid and means a zone without bounds, which hands over an empty coordinate
    // list.
    if (!boundsContainer.empty() && !GetGameObject()->FindChild(boundsContainer)) {
        fields.Fail("boundsContainer", "no object '" + boundsContainer + "' below this one");
    }
}

void AreaSpawnDataMb::TakeCoordinates()
{
    if (coordinatesTaken) return;
    // Set before the early exits, so an attempt that finds no bounds is not repeated either.
    coordinatesTaken = true;
    if (boundsContainer.empty()) return;
    if (Brasswick::Engine::GameObject* bounds = GetGameObject()->FindChild(boundsContainer)) {
        gridNodeCoordinates = Grids::GridManager::GetGridNodeCoordinates(*bounds);
        // The bounds meshes only mark out the area for the room's author: the player never sees them.
        bounds->SetActive(false);
    }
}

void AreaSpawnDataMb::Setup()
{
    // Has to precede the hand-over below, which passes the list by value: coordinates taken later
    // would not reach the record.
    TakeCoordinates();
    const auto zones = GetGameObject()->GetComponentsInChildren<AreaSpawn>(false);
    if (zones.empty() || !zones.front()->SpawnData()) return;
    zones.front()->SpawnData()->Setup(forReinforcement, gridNodeCoordinates, GetTransform()->Position());
}

} // namespace Cindral::Dungeon::Entities
