#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Removes the members a hit killed from a swarm, from the highest index down while the index
// times a member's health is at least the swarm's health. Member i dies on lane 200000 + i, side
// by side with the others: once the task's own lane has reached this point, a 1 s wait, its 2 s
// blink-shift death, a 1 s wait, then it leaves the swarm (its object destroyed, the maximum
// health lowered by one member's worth). The members leave the swarm's list at once. A swarm whose
// scene object is gone is left alone. Runs at once.
class TaskNodeMitesKill : public Blackbox::Tasks::TaskItem<Entities::NodeMites*>, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeMitesKill(Entities::NodeMites* mites, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The health of one member by the swarm's definition copy; 0 without one.
    static int MiteHealth(const Entities::NodeMites& mites);

    static constexpr float WAIT_BEFORE_DEATH = 1.0f;
    static constexpr float DEATH_DURATION = 2.0f;
    static constexpr float WAIT_AFTER_DEATH = 1.0f;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeMites> swarm;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
