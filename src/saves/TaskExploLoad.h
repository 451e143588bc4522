#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <glm/vec3.hpp>

namespace Cindral::Saves {

class SaveState;

// Rebuilds a mission from the current save's mission record instead of generating one: the
// sides, the squad (spawned far away and hidden), the mission's state, the prayer powers, the
// deployment, the cinematic and the map; then resumes the exploration in the saved room, or for
// a battle save launches the saved battle room and hands over to the battle restore.
// Far from any map: a restored unit waits there, hidden, until a room or a battle places it.
inline constexpr glm::vec3 PARKING_POSITION{10000.0f, 10000.0f, 10000.0f};

class TaskExploLoad : public Dungeon::Blackbox::Tasks::Task, public virtual Dungeon::Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The battle launch's custom end: the battle restore in place of a new battle.
    Brasswick::Engine::Routine BattleSceneLoaded();

private:
    Brasswick::Engine::Routine Execute1();
    Brasswick::Engine::Routine Execute2();
    Brasswick::Engine::Routine Execute3();
    Brasswick::Engine::Routine Execute4();

    SaveState* save = nullptr;
};

} // namespace Cindral::Saves
