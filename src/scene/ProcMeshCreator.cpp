/*
 * Passes one list of cells, read at load, to the room-mesh components among its children when it
 * starts. The floor, walls and borders get the same list, so their outlines agree.
 */
#include "scene/ProcMeshCreator.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"

namespace Cindral::Scene {

namespace Exploration = Cindral::Dungeon::Exploration;

void ProcMeshCreator::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    areas = DecorationFields::Cells(fields, "areas");
}

void ProcMeshCreator::Start()
{
    // Create is called even when the list is empty, and a child kind that is absent is simply
    // skipped. Cells changed after Start have no effect until Create is called again.
    for (auto* area : GetGameObject()->GetComponentsInChildren<Exploration::RoomMeshArea>()) area->Create(areas);
    for (auto* walls : GetGameObject()->GetComponentsInChildren<Exploration::RoomMeshWalls>()) walls->Create(areas);
    for (auto* borders : GetGameObject()->GetComponentsInChildren<Exploration::RoomMeshBorders>()) borders->Create(areas);
}

} // namespace Cindral::Scene
