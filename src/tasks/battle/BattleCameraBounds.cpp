/*
 * Chooses what the battle camera is bounded by: For hands out the room's own bounds component or a
 * shared fallback, whose Get works out a flat box from the battle's 1x1 grid.
 */
#include "tasks/battle/BattleCameraBounds.h"

#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomCameraBounds.h"

#include <string>

namespace Cindral::Dungeon::Battle {

Brasswick::Engine::Bounds BattleCameraBounds::Get() const
{
    Brasswick::Engine::Bounds bounds;
    const Grids::GridManager* grids = BattleManager::gridManager;
    const Grids::GridRoom* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    // Until the grid exists the default-built bounds go back, so callers need no null test.
    if (!grid) return bounds;
    const Brasswick::Engine::GraphBounds& graph = grid->GraphBounds();
    bounds.center = graph.center;
    // Extents are half sizes: a graph 20 wide and 12 deep gives 10 and 6. The height is then set
    // to 0, leaving a flat box at the centre's height.
    bounds.extents = graph.size * 0.5f;
    bounds.extents.y = 0.0f;
    return bounds;
}

Brasswick::Camera::IBoundable* BattleCameraBounds::For(Exploration::Room* room, bool warn)
{
    if (!room) return nullptr;
    if (Exploration::RoomCameraBounds* own = room->cameraFloorPositionBounds.Get()) return own;
    if (warn) {
        const Brasswick::Engine::GameObject* object = room->GetGameObject();
        const Brasswick::Engine::Scene* scene = object ? object->GetScene() : nullptr;
        Brasswick::Engine::Log::Warning("Battle room '" + (scene ? scene->Name() : object ? object->Name() : std::string("?")) +
                                        "' has no camera bounds (cameraFloorPositionBounds): the camera frames the battle grid");
    }
    // One instance serves every room, as it stores nothing of its own; callers must not delete it.
    static BattleCameraBounds grid;
    return &grid;
}

} // namespace Cindral::Dungeon::Battle
