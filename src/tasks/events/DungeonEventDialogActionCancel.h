#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// Leaves the event unfinished, to be taken up again later.
class DungeonEventDialogActionCancel : public DungeonEventDialogAction {
public:
    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
