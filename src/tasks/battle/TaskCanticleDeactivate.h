#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// A canticle in force in the battle stops: it leaves the battle record's canticles. Here: that,
// and a note "TaskCanticleDeactivate <name>"; its buffs are left as they are.
class TaskCanticleDeactivate : public Blackbox::Tasks::Task {
public:
    explicit TaskCanticleDeactivate(std::shared_ptr<Hub::Canticle> canticle) : canticle(std::move(canticle)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Battle::Tasks
