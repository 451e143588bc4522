#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <functional>
#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {
class RoomData;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Takes the mission from exploration into a battle: loads the battle room's scene (named after
// its room data) beside the others and waits for it, keeps the room's layout of the template,
// makes the room the battle's, and then runs the custom end when one is given, or else starts
// a new battle. A room scene that cannot be loaded, or that has no room, is an error and no
// battle starts. Here: the music, the interface, the transition effect, the loading screen and
// the expansion campaign's start positions are left out, and the new battle is only noted; they
// come with the battle launch work.
class TaskExploLaunchBattle : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using CustomEnd = std::function<Brasswick::Engine::Routine()>;

    TaskExploLaunchBattle(std::shared_ptr<Hub::Mission> mission, std::shared_ptr<RoomData> roomData,
                          RoomTemplateData::TEMPLATE roomTemplate,
                          Interactive::AreaSpawnDataMb::START_POSITION startPosition, CustomEnd customEnd);
    ~TaskExploLaunchBattle() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::Mission> mission;
    std::shared_ptr<RoomData> roomData;
    RoomTemplateData::TEMPLATE roomTemplate;
    Interactive::AreaSpawnDataMb::START_POSITION startPosition;
    CustomEnd customEnd;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
