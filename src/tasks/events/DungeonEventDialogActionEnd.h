#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

#include <limits>

namespace Cindral::Dungeon::Exploration {

// Ends the event; runs after everything else of its choice.
class DungeonEventDialogActionEnd : public DungeonEventDialogAction {
public:
    // A new TaskEventActionEnd carrying this action.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return std::numeric_limits<int>::max(); }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
