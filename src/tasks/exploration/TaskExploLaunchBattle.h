#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/LoadSceneMode.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Scene;
} // namespace Brasswick::Engine

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {
class Room;
class RoomData;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Exploration::Tasks {

// Takes the mission from exploration into a battle: stops the exploration music, hides the
// interface and the exploration behind the battle-start transition (not for the expansion
// campaign) and the loading screen, loads the battle room's scene (named after its room data)
// beside the others and keeps the room's layout of the template as the scene comes in, makes
// the room the battle's and its scene the active one, and then runs the custom end when one is
// given, or else starts a new battle as a clean task. A room scene that cannot be loaded, or
// that has no usable room, is an error naming the scene: what loaded is unloaded, the
// exploration comes back and the rest resumes, and no battle starts.
// It is run as an instant task: the restore runs it as its child, and a main task would stop
// the very restore that waits for it.
class TaskExploLaunchBattle : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using CustomEnd = std::function<Brasswick::Engine::Routine()>;

    TaskExploLaunchBattle(std::shared_ptr<Hub::Mission> mission, std::shared_ptr<RoomData> roomData,
                          RoomTemplateData::TEMPLATE roomTemplate,
                          Interactive::AreaSpawnDataMb::START_POSITION startPosition, CustomEnd customEnd);
    ~TaskExploLaunchBattle() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Told by the scene manager while the room scene loads: keeps the first root object with a
    // room, applies the template (with the start position for the expansion campaign).
    void OnSceneLoaded(Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode mode);
    bool IsDlcSchismar() const;

private:
    Brasswick::Engine::Routine Recover(std::string sceneName);
    void Unsubscribe();

    std::shared_ptr<Hub::Mission> mission;
    std::shared_ptr<RoomData> roomData;
    RoomTemplateData::TEMPLATE roomTemplate;
    Interactive::AreaSpawnDataMb::START_POSITION startPosition;
    CustomEnd customEnd;
    Room* room = nullptr;
    bool isEnded = false;
    std::string loadingScene;
    int sceneLoadedHandler = -1;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
