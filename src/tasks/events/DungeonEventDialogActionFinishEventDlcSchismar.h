#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

#include <limits>

namespace Cindral::Dungeon::Exploration {

// Finishes an event of the second content pack's mission chain; isFight tells that it was a
// fight. Runs last.
class DungeonEventDialogActionFinishEventDlcSchismar : public DungeonEventDialogAction {
public:
    bool isFight = false;

    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return std::numeric_limits<int>::max(); }
    TYPE GetActionType() const override { return isFight ? TYPE::FIGHT : TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
