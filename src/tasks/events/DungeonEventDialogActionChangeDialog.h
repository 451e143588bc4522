#pragma once

#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialog.h"

#include <limits>

namespace Cindral::Dungeon::Exploration {

// Switches the event to another of its dialogs; runs before anything else of the choice.
class DungeonEventDialogActionChangeDialog : public DungeonEventDialogAction {
public:
    DungeonEventDialog::ID id = DungeonEventDialog::ID::START;  // the dialog to show

    // A new TaskEventActionChangeDialog carrying this action.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return std::numeric_limits<int>::min(); }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
