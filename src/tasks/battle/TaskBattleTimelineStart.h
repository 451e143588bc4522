#pragma once

#include "blackbox/TaskItem.h"

namespace Brasswick::Engine {
class PlayableDirector;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Plays a room's opening cinematic: the battle music when none plays yet, the cinematic look on,
// the interface and the tactical camera away while the director plays, then everything back,
// waiting until the timeline is empty. Without a director nothing happens and nothing waits.
class TaskBattleTimelineStart : public Blackbox::Tasks::TaskItem<Brasswick::Engine::PlayableDirector*> {
public:
    // The global shader value the cinematic look reads.
    static constexpr const char* CINEMATIC_MODE = "CinematicMode";

    explicit TaskBattleTimelineStart(Brasswick::Engine::PlayableDirector* director) : TaskItem(director) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
