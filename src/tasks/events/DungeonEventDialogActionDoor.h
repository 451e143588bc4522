#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

// Goes through the door the event stands on, into the room it leads to.
class DungeonEventDialogActionDoor : public DungeonEventDialogAction {
public:
    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
