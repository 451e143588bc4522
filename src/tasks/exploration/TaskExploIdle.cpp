/*
 * Runs the exploration map while it waits for the player's next choice. Initialize prepares the
 * camera and the list of rooms to choose from, Activate opens the contexts and connects the
 * handlers, and Deactivate closes and disconnects them. On a gamepad the choice is held in
 * hoveredRoomTile, which SelectRoomTile moves and OnRoomMove acts on. Handlers that lead to
 * another task start a routine for it, since they are plain functions and cannot yield. Two flags,
 * subscribed and canticleSubscribed, record what is connected, so that Subscribe can be called
 * again without harm.
 */
#include "tasks/exploration/TaskExploIdle.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "hub/Canticle.h"
#include "hub/MissionData.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/battle/TaskExploCanticleView.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"
#include "tasks/exploration/TaskSkipTutorial.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/contexts/GameContextExplorationIdle.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUIExploIdle.h"
#include "ui/mission/UIManager.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

using Brasswick::Input::InputManager;
using ::Cindral::Dungeon::UI::ControllerManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;

bool OnGamepad()
{
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD;
}


glm::vec3 WorldOf(const RoomTile* room)
{
    // Needs DungeonManager::map to be set; SelectRoomTile checks it before calling.
    return DungeonManager::map->GridToWorld(room->GetPosition().x, room->GetPosition().y, 0.0f);
}

} // namespace

TaskExploIdle::TaskExploIdle() = default;

TaskExploIdle::~TaskExploIdle()
{
    // Handlers hold this object's pointer, so they have to be gone before it is. After a normal
    // Deactivate the call finds nothing to do.
    Subscribe(false);
}

Brasswick::Engine::Routine TaskExploIdle::Initialize()
{
    using Blackbox::BlackboxManager;
    BlackboxManager::SetCamera(DungeonManager::ContainerCamera());
    if (const auto camera = BlackboxManager::GetCameraTask()) {
        camera->SetActiveMove(true);
        camera->SetActiveZoom(false);
        camera->SetActiveRotation(false);
        camera->SetGamepadVirtualPositionSpeed(glm::vec2(14.0f, 21.0f));
    }
    BlackboxManager::ActiveCamera();
    // Lets the steps already queued finish before the rooms are read and a first selection queues
    // a camera step of its own.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // Cleared first so that a second Initialize does not list rooms twice.
    roomTiles.clear();
    unvisitedRoomTiles.clear();
    if (DungeonManager::map) {
        const Entities::NodePlayer* side = DungeonManager::GetCindral();
        for (RoomTile* room : DungeonManager::map->GetRoomTiles()) {
            if (!room || !room->CanInteract()) continue;
            roomTiles.push_back(room);
            // This list is a subset of roomTiles: the rooms that can be interacted with but that
            // the player's side cannot view yet.
            if (!Config::SearchNodePlayerConstraints::CanViewRoom(side, room)) unvisitedRoomTiles.push_back(room);
        }
    }
    // Prefers the first room not yet viewed, then the first room at all, then none. Off the
    // gamepad SelectRoomTile returns at once, so nothing is selected.
    SelectRoomTile(!unvisitedRoomTiles.empty() ? unvisitedRoomTiles.front()
                                               : (!roomTiles.empty() ? roomTiles.front() : nullptr));
}

void TaskExploIdle::Activate()
{
    using Blackbox::Steps::StepInputContext;
    AppendStep(std::make_shared<StepInputContext<UI::InputContextExploIdle>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(::Cindral::Contexts::GameContextExplorationIdle::Instance(),
                                                                  GameContextIndex::MAIN));
    Subscribe(true);
}

Brasswick::Engine::Routine TaskExploIdle::Execute()
{
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsUpdate>(DungeonManager::GetCindral()));
    co_return;
}

void TaskExploIdle::Deactivate()
{
    using Blackbox::Steps::StepInputContext;
    // Only the gamepad gives up the camera here; with other devices it stays active.
    if (OnGamepad()) Blackbox::BlackboxManager::DeactiveCamera();
    // Input is switched to the empty context before the game context is reset and replaced.
    AppendStep(std::make_shared<StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::MAIN));
    Subscribe(false);
}

void TaskExploIdle::Subscribe(bool add)
{
    // A repeated call with the same value stops here, so handlers are neither connected twice nor
    // removed twice.
    if (add == subscribed) return;
    subscribed = add;
    // The same object and method pair is built for adding and for removing, which lets the removal
    // name the handler that was added.
    const ControllerManager::ChangeHandler device{this, &TaskExploIdle::OnControllerTypeChange};
    if (add) {
        ControllerManager::AddControllerTypeChangeEvent(device);
    } else {
        ControllerManager::RemoveControllerTypeChangeEvent(device);
    }
    if (!InputManager::IsInitialized()) return;
    if (auto* idle = InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUIExploIdle>()) {
        idle->OnRoomMove.Wire(add, {this, &TaskExploIdle::OnRoomMove});
        idle->OnNext.Wire(add, {this, &TaskExploIdle::OnNext});
        idle->OnPrev.Wire(add, {this, &TaskExploIdle::OnPrev});
        idle->OnEventTriggered.Wire(add, {this, &TaskExploIdle::OnEventTriggered});
    }
    if (auto* ui = InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUI>()) {
        ui->OnMissionCancel.Wire(add, {this, &TaskExploIdle::OnMissionCancel});
        ui->OnSkipTutorial.Wire(add, {this, &TaskExploIdle::OnSkipTutorial});
        ui->OnBtnMenuClicked.Wire(add, {this, &TaskExploIdle::OnBtnMenuClicked});
    }
    // The canticle view is the mouse and touch players' only: subscribed with them, and let go
    // whenever it was taken.
    if (add == canticleSubscribed || (add && OnGamepad())) return;
    if (auto* canticle = InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUICanticle>()) {
        canticle->OnCanticleOpenTriggered.Wire(add, {this, &TaskExploIdle::OnOpenCanticle});
        // Set only once the interpreter was found and connected. The removal therefore depends on
        // what was really connected and not on the device now in use, which may have changed
        // since: a player who began with the mouse and now holds a gamepad is still disconnected.
        canticleSubscribed = add;
    }
}

void TaskExploIdle::SelectRoomTile(RoomTile* room)
{
    // The selection exists for the gamepad only, and choosing the room already selected would
    // repeat its exit and enter calls and the camera move.
    if (!OnGamepad() || room == hoveredRoomTile) return;
    // The old room is left before the new one is entered, so two rooms are never entered at once
    // through this method. Passing null just leaves the old one.
    if (hoveredRoomTile) hoveredRoomTile->OnRoomExit();
    hoveredRoomTile = room;
    if (!room) return;
    room->OnRoomEnter();
    const RoomTile* current = DungeonManager::GetCindralRoomTile();
    if (!current || !DungeonManager::map) return;
    // Aims four fifths of the way from the player's room to the chosen one, so the view leans
    // towards the choice: with the rooms at x 0 and x 10 the target is x 8.
    glm::vec3 target = glm::mix(WorldOf(current), WorldOf(room), 0.8f);
    // Height is dropped so that the target lies on the plane y = 0 whatever heights the two rooms
    // have.
    target.y = 0.0f;
    auto step = std::make_shared<Blackbox::Steps::StepCameraCenter>(
        DungeonManager::ContainerCamera(), target, 0.0f, 10.0f, [] { UI::InputInterpreterGamepadCamera::ResetVirtualPosition(); });
    step->SetInstant();
    AppendStep(step);
}

void TaskExploIdle::OnControllerTypeChange(ControllerType type)
{
    if (type == ControllerType::GAMEPAD) {
        // Switching to the gamepad selects no room here; it only resets the virtual position.
        UI::InputInterpreterGamepadCamera::ResetVirtualPosition();
        return;
    }
    // Leaving the gamepad calls OnRoomExit on all listed rooms, not just the selected one.
    for (RoomTile* room : roomTiles) room->OnRoomExit();
}

void TaskExploIdle::OnRoomMove()
{
    if (hoveredRoomTile) hoveredRoomTile->OnRoomSelected();
}

// The index must already lie inside roomTiles; OnNext and OnPrev wrap it before calling, and only
// the empty list is checked here.
void TaskExploIdle::SelectIndex(int index)
{
    if (roomTiles.empty()) return;
    SelectRoomTile(roomTiles[static_cast<std::size_t>(index)]);
}

void TaskExploIdle::OnNext()
{
    if (!hoveredRoomTile || roomTiles.empty()) return;
    const auto found = std::find(roomTiles.begin(), roomTiles.end(), hoveredRoomTile);
    // A selected room that is not in the list gives -1, which makes the step below land on the
    // first room.
    const int i = found == roomTiles.end() ? -1 : static_cast<int>(found - roomTiles.begin());
    // Wraps at the end: with 3 rooms, index 2 would become 3 and goes to 0 instead.
    SelectIndex(i + 1 >= static_cast<int>(roomTiles.size()) ? 0 : i + 1);
}

void TaskExploIdle::OnPrev()
{
    if (!hoveredRoomTile || roomTiles.empty()) return;
    const auto found = std::find(roomTiles.begin(), roomTiles.end(), hoveredRoomTile);
    const int i = found == roomTiles.end() ? -1 : static_cast<int>(found - roomTiles.begin());
    // Wraps at the start: with 3 rooms, index 0 goes to 2. A room that is not in the list gives -1
    // - 1 = -2 and so also ends on the last room.
    SelectIndex(i - 1 < 0 ? static_cast<int>(roomTiles.size()) - 1 : i - 1);
}

void TaskExploIdle::OnEventTriggered(Entities::INodeDungeonEvent* event)
{
    Task::StartBlackboxRoutine(TriggerEvent(event));
}

Brasswick::Engine::Routine TaskExploIdle::TriggerEvent(Entities::INodeDungeonEvent* event)
{
    co_yield Execute(std::make_shared<TaskINodeDungeonEventTrigger>(event));
}

void TaskExploIdle::OnMissionCancel()
{
    using TEST_MOD = DungeonManager::TEST_MOD;
    // Cancelling is allowed in a normal run and in the DUNGEON test mode. In the latter
    // TaskExploGoToStarhold still leaves the mission but its Save writes nothing.
    if (DungeonManager::testMod != TEST_MOD::NONE && DungeonManager::testMod != TEST_MOD::DUNGEON) return;
    Task::StartBlackboxRoutine(GoToStarhold());
}

Brasswick::Engine::Routine TaskExploIdle::GoToStarhold()
{
    // Listeners hear of the evacuation before the task that records the run and leaves, and get
    // the number of canticles used, or 0 when there is no list of them.
    if (OnMissionEvacute.Count() > 0) {
        const auto& used = DungeonManager::canticlesUsed;
        OnMissionEvacute.Invoke(DungeonManager::mission, used ? static_cast<int>(used->size()) : 0);
    }
    // Leaving from here counts as a failed mission, and true asks for the run to be recorded.
    co_yield Execute(std::make_shared<TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

void TaskExploIdle::OnSkipTutorial()
{
    // Stricter than OnMissionCancel: all test modes are refused, DUNGEON included.
    if (DungeonManager::testMod != DungeonManager::TEST_MOD::NONE) return;
    Task::StartBlackboxRoutine(SkipTutorial());
}

Brasswick::Engine::Routine TaskExploIdle::SkipTutorial()
{
    co_yield Execute(std::make_shared<TaskSkipTutorial>());
}

void TaskExploIdle::OnBtnMenuClicked()
{
    // Escape's press and its release (the menu button's key) both ask; an open menu stays one.
    if (GameContextSystem::Instance() && ::Cindral::Contexts::GameContextDungeonPauseMenu::Instance() &&
        GameContextSystem::HasContext(::Cindral::Contexts::GameContextDungeonPauseMenu::Instance()))
        return;
    // The check above has to come first: past this point input is turned off and a menu layer is
    // added, which must not happen again for a menu already open.
    InputManager::SetProviderActive(false);
    if (GameContextSystem::Instance() && ::Cindral::Contexts::GameContextDungeonPauseMenu::Instance()) {
        GameContextSystem::AddLayer(::Cindral::Contexts::GameContextDungeonPauseMenu::Instance(), GameContextIndex::MAIN);
    }
    // The window manager can be missing, in which case no window is opened.
    if (UI::UIWindowManager* windows = UI::UIManager::windowManager.Get()) windows->Open<UI::UIWindowMenuPauseDungeon>();
}

void TaskExploIdle::OnOpenCanticle()
{
    Task::StartBlackboxRoutine(OpenCanticle());
}

Brasswick::Engine::Routine TaskExploIdle::OpenCanticle()
{
    std::vector<std::shared_ptr<Hub::Canticle>> unused;
    for (const auto& canticle : DungeonManager::canticles) {
        const auto& used = DungeonManager::canticlesUsed;
        // Compared by pointer, so the used list has to hold the same objects as the full list.
        // With no used list, all canticles are offered.
        if (used && std::find(used->begin(), used->end(), canticle) != used->end()) continue;
        unused.push_back(canticle);
    }
    co_yield Execute(std::make_shared<Battle::Tasks::TaskExploCanticleView>(std::move(unused)));
    // Once the view is done a new idle task is run, which builds its room list afresh in its own
    // Initialize.
    co_yield Execute(std::make_shared<TaskExploIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
