#pragma once

#include "timelines/StepRoomTileEventTrigger.h"

namespace Cindral::Dungeon::Timelines {

// Makes the room behind the door reachable through it: SetDungeonEventMod (true, door) on the
// room at the door's second room.
class StepRoomTileEventTriggerShow : public StepRoomTileEventTrigger {
public:
    using StepRoomTileEventTrigger::StepRoomTileEventTrigger;

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
