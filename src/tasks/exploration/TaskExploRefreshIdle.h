#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The one way back to rest: after the start-up, a battle, an event's end, cancel or door. It
// autosaves in ironman mode; with no event in progress it lets the first automatic event of
// the current room fire, or else plays the idle cinematic, refreshes the rooms' icons and
// starts a fresh idle; with an event in progress it pays a won fight's victory actions (once:
// they are handed over and cleared) and reopens the event's dialog. An event in progress whose
// dialog is gone is a content fault: it is logged, put back on its start dialog, cancelled,
// and the exploration rests.
class TaskExploRefreshIdle : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Brasswick::Engine::Routine TriggerEvent(Entities::INodeDungeonEvent* event);

private:
    Brasswick::Engine::Routine Rest();

    bool eventTriggered = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
