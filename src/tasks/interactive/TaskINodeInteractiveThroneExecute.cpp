/*
 * Frees the lord that the initialise task left on the throne and stages its rise. Execute first
 * copies the spawned entity out of the throne, has the throne drop it, and then works from its own
 * copy; a lord that is gone ends the run early. What follows mixes actions and steps appended to
 * this task's lane with two child tasks that the routine yields to, so their place in the routine
 * sets the order of the scene. QuarterView and CameraPoint are plain calculations that touch no
 * shared state. The room and the camera come from the battle manager's statics.
 */
#include "tasks/interactive/TaskINodeInteractiveThroneExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "actions/ActionNodeThroneSetLord.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"
#include "blackbox/StepWait.h"
#include "entities/IEntityControllable.h"
#include "entities/Node.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskGridNodeRemoveCollider.h"
#include "tasks/buffs/TaskEntityInitialize.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/interactive/SpawnerRelease.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"

#include <cmath>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveThroneExecute::CanExecute(Entities::INodeInteractive*)
{
    return true;
}

// The result lies at least 45 and less than 135 degrees beyond the given rotation, so the rig
// turns forward even from an exact multiple of 90. Negative angles also round upwards: -30 gives 0
// + 45 = 45.
float TaskINodeInteractiveThroneExecute::QuarterView(float rotationY)
{
    return std::ceil(rotationY / 90.0f) * 90.0f + 45.0f;
}

// The offset is horizontal, so the height of the centre is kept. With a pivotY of 20 the turn is
// 180 degrees, the forward vector becomes (0, 0, -1) and the point lies 1.5 behind the centre on
// Z.
glm::vec3 TaskINodeInteractiveThroneExecute::CameraPoint(glm::vec3 center, float pivotY)
{
    const glm::vec3 turned =
        Brasswick::Engine::Transform::EulerToQuat(glm::vec3(0.0f, pivotY + CAMERA_TURN, 0.0f)) * glm::vec3(0.0f, 0.0f, 1.0f);
    return center + CAMERA_DISTANCE * turned;
}

Brasswick::Engine::Routine TaskINodeInteractiveThroneExecute::Execute()
{
    static constexpr const char* kWho = "TaskINodeInteractiveThroneExecute";
    if (!nodeInteractive) co_return;
    // Queued ahead of the checks below, so that the record loses its lord id on the early exits as
    // well.
    AddAction(std::make_shared<Actions::ActionNodeThroneSetLord>(nodeInteractive, Brasswick::Engine::Guid()));
    // Held, not borrowed: the lord may have been destroyed since it was seated.
    const std::shared_ptr<Entities::IEntityControllable> entity = nodeInteractive->GetSpawnedEntity();
    // Entity and node must both be there; a throne holding just one of them counts as empty and
    // drops what is left.
    if (!entity || !nodeInteractive->GetSpawnedNode()) {
        nodeInteractive->ClearSpawned();
        co_return;
    }
    // From here the local shared_ptr keeps the entity alive across the yields below, whatever the
    // throne does with its own reference.
    nodeInteractive->ClearSpawned();

    std::shared_ptr<Blackbox::Tasks::ITask> initialize = std::make_shared<Buffs::Tasks::TaskEntityInitialize>(entity.get());
    co_yield Task::Execute(std::move(initialize));
    // The unit's own component (its controllable side), not only its grid node.
    Entities::INode* lord = entity->GetNode();
    Entities::Node* node = lord ? lord->Get() : nullptr;
    if (!node || !node->GetGameObject()) co_return;

    Brasswick::Engine::Collider* seat = nodeInteractive->GetColliderNotWalkableSpawn();
    // Without a seat the teleport target is the lord's own position, so the action below needs no
    // second case.
    const glm::vec3 place = seat ? seat->GetGameObject()->GetTransform().Position() : lord->GetPosition();
    if (!seat) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] throne " + Config::NodeName::Of(nodeInteractive) +
                                      " has no seat collider; its lord rises where it is");
    }
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(lord, place, true));

    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStopBattleMusic>(MUSIC_STOP_FADE));
    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
        // Outside a room the library is asked with null room data; the true picks the lord
        // variant.
        const Exploration::Room* room = Battle::BattleManager::room;
        auto& music = sounds->GetBattleMusic(room ? room->roomData.get() : nullptr, true, Exploration::DungeonManager::GetDifficulty());
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>(music, MUSIC_START_FADE));
    }

    Brasswick::Engine::GameObject* pivot = lord->GetPivot();
    const float pivotY = pivot ? pivot->GetTransform().EulerAngles().y : 0.0f;
    // The same angle that CameraPoint uses, so the camera's position and its turn agree: a pivotY
    // of 20 gives 180 for both. Change the two together.
    const float facing = pivotY + CAMERA_TURN;
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    auto center = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, CameraPoint(lord->GetCenterPosition(), pivotY), 0.0f);
    // The centre jumps at once, while the zoom and the turn below take CAMERA_DURATION.
    center->SetInstant();
    AppendStep(center);
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(camera, 0.0f, CAMERA_DURATION));
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraRotateYTo>(camera, facing, CAMERA_DURATION));

    AppendStep(std::make_shared<Timelines::StepNodeRenderer3DAnimationState>(lord->GetNodeRenderer(), RISE_TRIGGER, false));
    // Keeps the lane busy while the lord rises, before the seat's collider goes and the lord
    // enters the turn order.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(RISE_WAIT));

    std::shared_ptr<Blackbox::Tasks::ITask> remove = std::make_shared<Battle::Tasks::TaskGridNodeRemoveCollider>(seat);
    co_yield Task::Execute(std::move(remove));

    SpawnerRelease::JoinTurnOrder(*this, lord, kWho);

    // The rotation and the average zoom are read from the camera here, so the return to the
    // quarter view is queued only when there is one.
    if (camera) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraRotateYTo>(camera, QuarterView(camera->GetRotationY()), 0.0f));
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(camera, camera->GetAvgZoom(), CAMERA_DURATION));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
