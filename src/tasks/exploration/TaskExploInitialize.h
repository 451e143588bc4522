#pragma once

#include "blackbox/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

class TaskExploGenerateDungeon;

// The first task the blackbox runs when a mission starts. A developer test start (DungeonManager's
// testMod, set only by the developer start) runs its own start; a mission entered from a save
// restores itself (and the flag is cleared); a new mission takes the hub record's deployment
// (its units, canticles and mission), fixes its seed (the mission's own with overrideSeed, else
// drawn) and starts the exploration. A map that cannot be laid out, or a game without sides,
// ends the start at once and goes back to the hub, saving nothing.
class TaskExploInitialize : public Blackbox::Tasks::Task {
public:
    static constexpr float kWallFade = 20.0f;
    static constexpr float kLoadingHideDuration = 2.0f;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The common tail of a new mission: the music (not for the content pack's last mission),
    // Initialize, then the pack's own launch, or the map, the loading screen lifted, TaskExploStart
    // on the start room and, with autoSave, the autosave.
    Brasswick::Engine::Routine StartExploration(bool autoSave);
    // Ambience, sides, the squad spawned out of sight, the party and objective panels, the
    // awakening gauge, the resource display and the mission cinematic, in that order.
    Brasswick::Engine::Routine Initialize();
    // The developer test of a whole mission: a saved slot restored, or a new game (which writes
    // no slot) started without an autosave.
    Brasswick::Engine::Routine TestDungeon();
    // The developer test of one battle room: a saved slot restored, or a new game (which writes
    // no slot) launching the room's battle.
    Brasswick::Engine::Routine TestBattle();

protected:
    // The map generation run for the seed; a test hands its own.
    virtual std::shared_ptr<TaskExploGenerateDungeon> MakeGenerateDungeon(std::int32_t seed);

private:
    Brasswick::Engine::Routine Abort(int attempts, std::string cause);
};

} // namespace Cindral::Dungeon::Exploration::Tasks
