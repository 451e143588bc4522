#include "tasks/exploration/RoomWalls.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoomWallObject.h"

namespace Cindral::Dungeon::Exploration {

void RoomWalls::Awake()
{
    using namespace Brasswick::Engine;
    for (MeshFilter* filter : GetGameObject()->GetComponentsInChildren<MeshFilter>(true)) {
        GameObject* wall = filter->GetGameObject();
        if (!filter->SharedMesh() || !wall->GetComponent<MeshRenderer>()) continue;
        // A wall authored with its own fading keeps that one: two would share one mesh copy.
        if (wall->GetComponent<RoomWallObject>()) continue;
        wall->AddComponent<RoomWallObject>();
    }
}

} // namespace Cindral::Dungeon::Exploration
