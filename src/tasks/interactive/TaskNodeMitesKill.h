#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Removes the members a hit killed from a swarm, from the highest index down while the index
// times a member's health is at least the swarm's health. The members leave the swarm at once;
// no phase-out death is shown. Runs at once.
class TaskNodeMitesKill : public Blackbox::Tasks::TaskItem<Entities::NodeMites*>, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeMitesKill(Entities::NodeMites* mites, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The health of one member by the swarm's definition copy; 0 without one.
    static int MiteHealth(const Entities::NodeMites& mites);

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
