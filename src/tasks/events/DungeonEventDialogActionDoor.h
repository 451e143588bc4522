#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// Goes through the door the event stands on, into the room it leads to.
class DungeonEventDialogActionDoor : public DungeonEventDialogAction {
public:
    // A new TaskEventActionDoor carrying this action.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
