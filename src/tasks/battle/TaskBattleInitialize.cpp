/*
 * Prepares the view and the scene for a battle in a strict order: camera first, then scene
 * objects, then the room, then what depends on the finished room. Steps are queued on this task's
 * timeline, while the initialisation tasks and frame waits are yielded. BattleManager supplies the
 * rig, the root object and the room.
 */
#include "tasks/battle/TaskBattleInitialize.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraBounds.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraZoomTo.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleCameraBounds.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomCameraBounds.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskRoomInitialize.h"
#include "timelines/StepBattleShow.h"
#include "timelines/StepLumivellDeactivate.h"
#include "timelines/StepNodeVexilLordAshbaradInitPillar.h"
#include "timelines/StepUIObjectivesShowBattle.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleInitialize::Execute()
{
    using namespace Blackbox::Steps;
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    Blackbox::BlackboxManager::SetCamera(rig);
    // The control options are set before the camera is activated; without a camera task they are
    // skipped and activation still goes ahead.
    if (auto camera = Blackbox::BlackboxManager::GetCameraTask()) {
        camera->SetActiveMove(true)
            .SetActiveZoom(true)
            .SetActiveRotation(true)
            .SetGamepadVirtualPositionSpeed(glm::vec2(GAMEPAD_CURSOR_SPEED, GAMEPAD_CURSOR_SPEED));
    }
    Blackbox::BlackboxManager::ActiveCamera();

    Exploration::Room* room = BattleManager::room;
    const Exploration::RoomTemplate* layout = room ? room->roomTemplate : nullptr;
    // Tests whether the template holds an angle, not its value, so a stored angle of 0 is applied
    // too. Without one the rig keeps its rotation.
    if (layout && layout->data.baseYCameraRotation) {
        AppendStep(std::make_shared<StepCameraRotateYTo>(rig, *layout->data.baseYCameraRotation, 0.0f));
    }
    AppendStep(std::make_shared<StepCameraZoomTo>(rig, START_ZOOM, 0.0f));
    // Gives the engine a frame between the camera setup and the initialisation of the scene
    // objects.
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskObjectInitialize>(BattleManager::go.Get()));
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();

    AppendStep(std::make_shared<Timelines::StepLumivellDeactivate>());
    AppendStep(std::make_shared<Timelines::StepBattleShow>());
    // Read again after the yields, since the manager's room may have changed while this routine
    // was suspended.
    room = BattleManager::room;
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskRoomInitialize>(room));

    // Room and template are both fetched anew, so the bounds and objectives match the room as it
    // is after its initialisation.
    room = BattleManager::room;
    layout = room ? room->roomTemplate : nullptr;
    AppendStep(std::make_shared<StepCameraBounds>(rig, BattleCameraBounds::For(room)));
    if (layout) AppendStep(std::make_shared<Timelines::StepUIObjectivesShowBattle>(layout->data.objectives));
    // Searched for only now, once the objects and the room are initialised; a battle without this
    // lord queues no pillar step.
    if (auto* lord = Config::SearchINodeDestroyableFactory::GetNodeLordAshbarad()) {
        AppendStep(std::make_shared<Timelines::StepNodeVexilLordAshbaradInitPillar>(lord));
    }
    if (OnExecute.Count() > 0) OnExecute.Invoke();
}

} // namespace Cindral::Dungeon::Battle::Tasks
