#pragma once

#include "blackbox/Task.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// A commander's reinforcement skill: the deployment for reinforcement of the skill's units on
// every walkable cell of the ground grid, free, one unit at most, handing the placed units to
// the skill's callback; the turn entries it creates take the initiative of the current turn
// entry when that entry is a unit's. The skill does not choose its units, cost or cooldown: it
// is given the units and the callback.
class TaskSkillReinforcementExecute : public Blackbox::Tasks::Task {
public:
    using Units = std::vector<Entities::INodePlayable*>;
    using OnEnd = std::function<void(const Units&)>;

    TaskSkillReinforcementExecute(Units units, OnEnd onEnd) : units(std::move(units)), onEnd(std::move(onEnd)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Units units;
    OnEnd onEnd;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
