#pragma once

#include "tasks/unitturn/TaskINodeSkillableHit.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The hit on a live swarm, whose members die one by one as its shared health falls. Here: it
// notes the call ("TaskINodeSkillableHitNodeMites <swarm>") and plays the hit on the swarm as a
// whole (hurt, callback, hurt-end, damage with spoken reactions allowed, reaction pass, kill);
// the members' animations and falls and their removal come with the swarm work.
class TaskINodeSkillableHitNodeMites : public TaskINodeSkillableHit {
public:
    TaskINodeSkillableHitNodeMites(Entities::INode* node, Entities::INodePlayer* killer,
                                   std::shared_ptr<const Grids::IHitInfo> hitInfo, Data::ISkill* skill,
                                   Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback,
                                   Entities::NodeConfig::EVENT eventNameHitEnd);

    Entities::NodeMites* GetMites() const { return mites; }

protected:
    Brasswick::Engine::Routine Hurt(Entities::INodeDestroyable* target) override;

private:
    Entities::NodeMites* mites;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
