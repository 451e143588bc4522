/*
 * Shows or hides one wall by writing a single colour into all vertices of the wall's own mesh.
 * Awake takes that mesh and starts the wall hidden; each Update then picks one of the two colours
 * from the battle camera's position, and SetColor uploads it only when the alpha changes.
 * OnDestroy hands the original mesh back to the holder.
 */
#include "tasks/exploration/RoomWallObject.h"

#include "framework/camera/CameraContainer.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Cindral::Dungeon::Exploration {

using namespace Brasswick::Engine;

RoomWallObject::RoomWallObject() = default;
RoomWallObject::~RoomWallObject() = default;

void RoomWallObject::Awake()
{
    GameObject* object = GetGameObject();
    meshRenderer = object->GetComponent<MeshRenderer>();
    meshFilter = object->GetComponent<MeshFilter>();
    if (MeshFilter* filter = meshFilter.Get(); filter && filter->SharedMesh()) {
        // Taken before GetMesh, because OnDestroy expects the holder to draw the copy by then and
        // needs the original to put back.
        sharedMesh = filter->SharedMesh();
        ownMesh = filter->GetMesh();
        // Its colours change while it is drawn.
        ownMesh->MarkDynamic();
        vertexColors.assign(ownMesh->VertexCount(), hideColor);
    }
    SetColor(hideColor);
}

void RoomWallObject::SetColor(Color32 value)
{
    if (color && color->a == value.a) return;
    color = value;
    std::fill(vertexColors.begin(), vertexColors.end(), value);
    if (ownMesh) ownMesh->SetColors32(vertexColors);
}

void RoomWallObject::Update() { UpdateFade(); }

void RoomWallObject::UpdateFade()
{
    const MeshRenderer* renderer = meshRenderer.Get();
    // On each early return the wall keeps the colour last applied, so a wall without a battle
    // camera stays as hidden as Awake left it.
    if (!renderer || !renderer->IsVisible()) return;
    const Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    const Camera* camera = rig ? rig->mainCamera.Get() : nullptr;
    if (!camera) return;

    const Transform& wall = *GetTransform();
    const glm::vec3 position = wall.Position();
    glm::vec3 eye = camera->GetTransform()->Position();
    // Moving the eye to the wall's height makes the test horizontal: a high camera neither adds to
    // the distance nor tilts the direction.
    eye.y = position.y;
    const glm::vec3 toWall = position - eye;
    const float distance = glm::length(toWall);
    // A camera right on the wall has no direction to it; it is nearer than 6 anyway.
    const float dot = distance > 0.0f ? glm::dot(toWall / distance, wall.TransformDirection({0.0f, 0.0f, 1.0f})) : 0.0f;
    // Take a wall at the origin facing +z. A camera at z = 10 gives dot -1 and distance 10, so it
    // shows; at z = -10 dot is 1 and it hides; at z = 5 dot is -1, but 5 is below 6, so it hides
    // too.
    SetColor(dot > 0.0f || distance < kHideDistance ? hideColor : showColor);
}

void RoomWallObject::OnDestroy()
{
    // The holder draws the shared mesh again; the copy goes with the last reference to it.
    if (MeshFilter* filter = meshFilter.Get(); filter && ownMesh && filter->SharedMesh() == ownMesh) {
        // Reached only while the holder still draws this copy; a mesh put there since by other
        // code stays.
        filter->SetSharedMesh(sharedMesh);
    }
    ownMesh.reset();
    sharedMesh.reset();
    meshFilter.Reset();
}

} // namespace Cindral::Dungeon::Exploration
