#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogDescription;

// Plays story lines, before the door, cancel, fight and reward actions of its choice. Its type
// is FIGHT, as the event screen has always picked its click sound.
class DungeonEventDialogActionDialog : public DungeonEventDialogAction {
public:
    DungeonEventDialogActionDialog();
    ~DungeonEventDialogActionDialog() override;

    std::vector<std::shared_ptr<DungeonEventDialogDescription>> descriptions;  // the story lines

    // A new TaskEventActionDialog carrying this action.
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return -10000; }
    TYPE GetActionType() const override { return TYPE::FIGHT; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
