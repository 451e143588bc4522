/*
 * Moves the battle camera rig to a point of the scene whenever the component is enabled.
 * LoadFields stores a path, Awake turns it into a transform, and OnEnable reads that transform's
 * position at that moment, so a moved destination is followed on the next enable.
 */
#include "tasks/exploration/RoomCameraPosition.h"

#include "framework/camera/CameraContainer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Exploration {

namespace {

// The rig's CenterTo places it without a tween at a speed of zero or below.
constexpr float kAtOnce = -1.0f;

} // namespace

void RoomCameraPosition::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    destinationPath = fields.GetString("destination", destinationPath);
}

void RoomCameraPosition::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "destination", destinationPath);
}

void RoomCameraPosition::Awake()
{
    // A destination already assigned wins over the scene's path.
    if (destination) return;
    if (Brasswick::Engine::GameObject* found = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), destinationPath)) {
        destination = &found->GetTransform();
    }
}

void RoomCameraPosition::OnEnable()
{
    // Asked for on every enable rather than kept, so the rig current at that time is the one
    // moved.
    Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    const Brasswick::Engine::Transform* target = destination.Get();
    if (!rig || !target) return;
    rig->CenterTo(target->Position(), kAtOnce);
}

} // namespace Cindral::Dungeon::Exploration
