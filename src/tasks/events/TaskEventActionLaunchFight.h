#pragma once

#include "blackbox/Task.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class RoomData;
class RoomTile;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Exploration::Tasks {

// The battle of an event's fight, picked when the task is made: the room of the squad's tile
// when the tile has one of its own, else one drawn from the dungeon library for the mission's
// tileset, the tile's room type and the campaign's awakening countdown, rooms not yet met
// first. Run, it records a drawn battle in the campaign and launches it from the exploration;
// with no battle found it does nothing and `hasFight` stays clear.
class TaskEventActionLaunchFight : public Blackbox::Tasks::Task {
public:
    TaskEventActionLaunchFight();

    // The battle is played on that layout of its room; an imposed layout is not the campaign's
    // draw, so the battle stays out of its record.
    void OverrideTemplate(RoomTemplateData::TEMPLATE value)
    {
        roomTemplate = value;
        fightOverrided = true;
    }

    bool hasFight = false;
    bool fightOverrided = false;
    std::shared_ptr<RoomData> roomData;
    RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Draws the room and its layout; false, changing nothing, when the library has none.
    bool GetFightData(const RoomTile& tile);
};

} // namespace Cindral::Dungeon::Exploration::Tasks
