#pragma once

#include "blackbox/Task.h"
#include "platform/scene/LoadSceneMode.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Scene;
}

namespace Cindral::Dungeon::Exploration {
class Room;
class RoomData;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Opens a mission of the second content pack in its one room, in place of a generated map: the
// room's scene is loaded beside the others and made the active one, its room becomes the
// battle's; the chain of events is built from the mission's primary objective (a restored
// mission keeps the chain its save holds); the room is shown through its cinematic camera with
// its battle layouts hidden; the loading screen lifts, the mission's map dialog plays (not on a
// restore: it was seen) and the chain's first event not ended comes next.
// A room scene that cannot be loaded, or that has no root object with a Room, is an error naming
// mission and scene: what loaded is unloaded and the squad goes back to the hub, nothing of the
// run recorded.
class TaskDlcSchismarLaunchMission : public Blackbox::Tasks::Task {
public:
    explicit TaskDlcSchismarLaunchMission(std::shared_ptr<RoomData> roomData);
    ~TaskDlcSchismarLaunchMission() override;

    // A mission restored from a save: the chain the save holds is kept (an empty one is built
    // again from the objective).
    TaskDlcSchismarLaunchMission& SetRestored(bool value)
    {
        restored = value;
        return *this;
    }

    Room* GetRoom() const { return room; }
    bool GetIsEnded() const { return isEnded; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Told by the scene manager while the room scene loads: the first root object of the room
    // scene with a Room becomes the room and ends the wait.
    void OnSceneLoaded(Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode mode);

private:
    void BuildChain();
    Brasswick::Engine::Routine Abandon(std::string sceneName);
    void Unsubscribe();

    std::shared_ptr<RoomData> roomData;
    Room* room = nullptr;
    bool isEnded = false;
    bool restored = false;
    bool sceneLoaded = false;
    std::string loadingScene;
    int sceneLoadedHandler = -1;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
