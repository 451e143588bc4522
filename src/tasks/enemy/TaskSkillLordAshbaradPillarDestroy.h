#pragma once

#include "blackbox/ITaskINodeDestroyable.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// A disintegrated pillar is reported to the lord Ashbarad: while that lord lives, the pillar joins
// its list of destroyed pillars, which its pillar effect reads after the action. With no living
// lord nothing happens.
class TaskSkillLordAshbaradPillarDestroy : public Blackbox::Tasks::Task,
                                           public Blackbox::Tasks::ITaskInstant,
                                           public virtual Blackbox::Tasks::ITaskINodeDestroyable {
public:
    explicit TaskSkillLordAshbaradPillarDestroy(Entities::NodeAshbaradPillar* pillar) : pillar(pillar) {}

    // The pillar stays the one the task was made for; the unit given is not read.
    ITaskINodeDestroyable& SetINodeDestroyable(Entities::INodeDestroyable* /*unit*/) override { return *this; }
    ITaskINodeDestroyable& SetSource(Entities::INodePlayer* value) override
    {
        source = value;
        return *this;
    }

    Entities::NodeAshbaradPillar* GetPillar() const { return pillar; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeAshbaradPillar* pillar = nullptr;
    Entities::INodePlayer* source = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
