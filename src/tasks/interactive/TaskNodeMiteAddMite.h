#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Adds one member to a swarm, all at presentation time on the task's lane: makes the member from
// the swarm's `prefabMite` under its pivot (no offset, no rotation, active) with its renderer
// parts bound to the swarm's renderer; a frame later adds it to the swarm (ActionNodeMiteAddModel),
// flies it into the slot of its place among the members (StepNodeMitesAwake), sets its
// `Awake_End` trigger and hands it to the slot's transform. A swarm without a member template
// gains nothing (a warning names it).
class TaskNodeMiteAddMite : public Blackbox::Tasks::TaskItem<Entities::NodeMites*> {
public:
    static constexpr const char* AWAKE_END_TRIGGER = "Awake_End";

    explicit TaskNodeMiteAddMite(Entities::NodeMites* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
