#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// Leaves the event unfinished, to be taken up again later.
class DungeonEventDialogActionCancel : public DungeonEventDialogAction {
public:
    // A new TaskEventActionCancel carrying this action.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
