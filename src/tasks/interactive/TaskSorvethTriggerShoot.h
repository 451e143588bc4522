#pragma once

#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
class Node;
class NodeVexilSorveth;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// The sniper's overwatch shot at the unit that entered its zone: once the timeline is empty,
// when its neural-unmaker weapon has a use left this turn, one normal attack of that skill at the
// unit's first hit point, then the sniper turns back to its watched direction; the shot that
// spends the weapon's last use ends the overwatch. With no use left (a weapon skill held by no
// equipment has none) it does nothing and the overwatch stays on. The sniper and the unit are
// held by handles: when either is gone by the time the timeline is empty, it ends quietly.
class TaskSorvethTriggerShoot : public Blackbox::Tasks::TaskItem<Entities::NodeVexilSorveth*>,
                                public virtual ITaskIAreaTrigger {
public:
    static constexpr float TURN_SPEED = 360.0f;

    explicit TaskSorvethTriggerShoot(Entities::NodeVexilSorveth* sorveth);

    // The unit that set the zone off: the one shot at.
    void SetINodeSkillable(Entities::INodeSkillable* value) override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilSorveth> sorveth;
    Entities::INodeSkillable* target = nullptr;
    Brasswick::Engine::ObjectRef<Entities::Node> targetNode;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
