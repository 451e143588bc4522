#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Fills every cognition pickup of the room (the props) back to its maximum. Shown: the camera
// frames the depleted pickups (centres on a lone one), then they light up one after another,
// 0.3 s apart, each on its own interactive lane with the refill effect. Instant: no camera, wait
// or effect; the points and each pickup's refresh still come. Nothing happens when all are full.
class TaskBattleRefillTacticalPoint : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleRefillTacticalPoint(bool instant) : instant(instant) {}

    bool IsInstant() const { return instant; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool instant;
};

} // namespace Cindral::Dungeon::Battle::Tasks
