#pragma once

#include "blackbox/TaskItem.h"
#include "framework/Delegates/Event.h"

#include <memory>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Plays a canticle: each of its buffs for the player's side goes onto that side and the units
// the canticle accepts, each of its buffs for the enemy goes onto the enemy's side and all its
// units, then its effect task, when it has one, is reset, given the canticle and run to its end.
// Only with the use flag does the canticle join the mission's used canticles; a canticle
// played again by a skill stays available.
class TaskCanticleActivate : public Blackbox::Tasks::TaskItem<std::shared_ptr<Hub::Canticle>> {
public:
    explicit TaskCanticleActivate(std::shared_ptr<Hub::Canticle> canticle, bool use = false);
    ~TaskCanticleActivate() override;

    bool GetUse() const { return use; }

    // Raised with the canticle each time one is played, before anything of it is applied.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Canticle>> OnExecute;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool use;
};

} // namespace Cindral::Dungeon::Battle::Tasks
