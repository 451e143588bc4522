#pragma once

#include "blackbox/ITaskINodeDestroyable.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// A disintegrated pillar is reported to the lord Ashbarad: while that lord lives, the pillar joins
// its list of destroyed pillars, which its pillar effect reads after the action. With no living
// lord nothing happens. The pillar is held through a handle: a task run after its object is gone
// (a clean restart, a despawn) records nothing.
class TaskSkillLordAshbaradPillarDestroy : public Blackbox::Tasks::Task,
                                           public Blackbox::Tasks::ITaskInstant,
                                           public virtual Blackbox::Tasks::ITaskINodeDestroyable {
public:
    explicit TaskSkillLordAshbaradPillarDestroy(Entities::NodeAshbaradPillar* pillar);

    // The pillar stays the one the task was made for; the unit and the source given are not read.
    ITaskINodeDestroyable& SetINodeDestroyable(Entities::INodeDestroyable* /*unit*/) override { return *this; }
    ITaskINodeDestroyable& SetSource(Entities::INodePlayer* /*value*/) override { return *this; }

    // Null once the pillar's object is gone.
    Entities::NodeAshbaradPillar* GetPillar() const { return pillar.Get(); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeAshbaradPillar> pillar;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
