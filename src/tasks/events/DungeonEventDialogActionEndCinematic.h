#pragma once

#include "tasks/events/DungeonEventDialogActionEnd.h"

namespace Cindral::Dungeon::Exploration {

// Ends the event after a cinematic; its type lets the event screen tell it apart.
class DungeonEventDialogActionEndCinematic : public DungeonEventDialogActionEnd {
public:
    TYPE GetActionType() const override { return TYPE::CINEMATIC; }
};

} // namespace Cindral::Dungeon::Exploration
