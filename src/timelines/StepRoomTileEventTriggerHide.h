#pragma once

#include "timelines/StepRoomTileEventTrigger.h"

namespace Cindral::Dungeon::Timelines {

// Ends the reach through the door: SetDungeonEventMod (false, none) on the room at the door's
// second room.
class StepRoomTileEventTriggerHide : public StepRoomTileEventTrigger {
public:
    using StepRoomTileEventTrigger::StepRoomTileEventTrigger;

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
