#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "framework/Delegates/Event.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Raises the awakening gauge by nb while the mission uses it: the modifiers are brought into
// line with the levels reached, a level change opens the awakening panel on the new level's
// modifier until the player continues, every awakable object at or below the level is woken
// (those already awake too), and OnAwakeIncrease is raised with the value and its maximum.
class TaskDungeonAwakeIncrease : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskDungeonAwakeIncrease(int nb) : nb(nb) {}

    static inline Brasswick::Delegates::Event<int, int> OnAwakeIncrease;

    // The panel's continue.
    void OnContinueTriggered() { newLevelEnded = true; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine NewLevel();
    Brasswick::Engine::Routine Active(Entities::INodeInteractive* interactive);

    int nb;
    bool newLevelEnded = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
