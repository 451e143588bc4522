#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Turns every active living unit of both sides towards its nearest visible opponent: first the
// player's units towards the enemies, then the enemies towards the player's units. A sniper on
// overwatch keeps its aim; a Raggant looks at the player side's marked target when there is one;
// any other unit looks at the closest opponent not in stealth (the earlier of equals). A unit
// with no such opponent ends its pass. Each turn is an instant look step at `degreesPerSecond`
// (0 or less: at once). Runs at once, beside the main task.
class TaskUnitsLookAtClosestEnemies : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Units = std::vector<Entities::INodeControllable*>;

    explicit TaskUnitsLookAtClosestEnemies(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

    float GetDegreesPerSecond() const { return degreesPerSecond; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // One side looking at the other.
    void LookAt(const Units& looking, const Units& opponents);

    float degreesPerSecond;
};

} // namespace Cindral::Dungeon::Battle::Tasks
