#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The canticles at a battle's start or load: the mission's list is taken anew, in its order, and
// the battle's canticle button shows how many are left to play. Instant: it runs inside the
// launch or the load without taking their place.
class TaskCanticleInitialize : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
