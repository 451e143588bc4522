#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Timelines {

// Ends the reach through the door: on the mission map's room at the door's second room,
// SetDungeonEventMod (false, none). Done at once; no map, door or room does nothing.
class StepRoomTileEventTriggerHide : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileEventTriggerHide(Entities::INodeDungeonEventDoor* door) : door(door) { SetInstant(); }

    Entities::INodeDungeonEventDoor* GetDoor() const { return door; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEventDoor* door;
};

} // namespace Cindral::Dungeon::Timelines
