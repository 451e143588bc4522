#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskInitializable.h"
#include "blackbox/Task.h"
#include "framework/Delegates/Event.h"
#include "ui/input/ControllerManager.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Mission;
}
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The exploration at rest: the main task while nothing happens on the map. It hands the
// exploration rig to the camera control, lists the rooms the squad can go to, and listens to
// the player: a room chosen (its door event), an event opened, the canticle view, the pause
// menu, the evacuation and the tutorial skip. Every way back to rest builds a fresh one.
class TaskExploIdle : public Blackbox::Tasks::Task,
                      public Blackbox::Tasks::ITaskActive,
                      public Blackbox::Tasks::ITaskInitializable {
public:
    using ControllerType = ::Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE;

    TaskExploIdle();
    ~TaskExploIdle() override;

    // The mission and the number of canticles used in it, raised before an evacuation.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Mission>, int> OnMissionEvacute;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    Brasswick::Engine::Routine Initialize() override;

    // The gamepad's highlight: the old room is left, the new one entered, the camera goes most of
    // the way towards it. Nothing but with the gamepad and a different room.
    void SelectRoomTile(RoomTile* room);

    void OnControllerTypeChange(ControllerType type);
    void OnRoomMove();
    void OnNext();
    void OnPrev();
    void OnEventTriggered(Entities::INodeDungeonEvent* event);
    void OnMissionCancel();
    void OnSkipTutorial();
    void OnBtnMenuClicked();
    void OnOpenCanticle();

    const std::vector<RoomTile*>& GetRoomTiles() const { return roomTiles; }
    const std::vector<RoomTile*>& GetUnvisitedRoomTiles() const { return unvisitedRoomTiles; }
    RoomTile* GetHoveredRoomTile() const { return hoveredRoomTile; }

private:
    void Subscribe(bool add);
    void SelectIndex(int index);
    Brasswick::Engine::Routine TriggerEvent(Entities::INodeDungeonEvent* event);
    Brasswick::Engine::Routine GoToStarhold();
    Brasswick::Engine::Routine SkipTutorial();
    Brasswick::Engine::Routine OpenCanticle();

    std::vector<RoomTile*> roomTiles;
    std::vector<RoomTile*> unvisitedRoomTiles;
    RoomTile* hoveredRoomTile = nullptr;
    bool subscribed = false;
    bool canticleSubscribed = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
