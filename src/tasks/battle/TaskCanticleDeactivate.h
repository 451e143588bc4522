#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// A canticle in force in the battle stops: it leaves the battle record's canticles, and each of
// its buffs leaves the side it was given to (the player's, then the enemy's) with the units that
// took it. A side that does not hold a buff is left as it is.
class TaskCanticleDeactivate : public Blackbox::Tasks::TaskItem<std::shared_ptr<Hub::Canticle>> {
public:
    explicit TaskCanticleDeactivate(std::shared_ptr<Hub::Canticle> canticle);
    ~TaskCanticleDeactivate() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
