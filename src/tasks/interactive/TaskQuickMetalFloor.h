#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// What the quick-metal floor tasks share: every block they move goes through the raise action
// with their end report, counted, and they wait until every report is in. The report reaches the
// task through a handle: one that comes after the task is gone does nothing.
class TaskQuickMetalFloor : public Blackbox::Tasks::Task {
public:
    // The blocks asked to move, and the end reports received.
    int nbMetalToRaise = 0;
    int NbMetalRaiseEnded() const { return *nbMetalRaiseEnded; }
    void OnMetalRaiseEnded() { ++*nbMetalRaiseEnded; }

protected:
    void Move(Entities::QuickMetal* block, float height, float duration);
    // Holds the routine until every asked move has reported its end.
    Brasswick::Engine::Routine WaitForRaises();

private:
    std::shared_ptr<int> nbMetalRaiseEnded = std::make_shared<int>(0);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
