#pragma once

#include "tasks/unitturn/TaskINodeSkillableHit.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The hit on a live swarm, whose members die one by one as its shared health falls: member i
// is dead once i times a member's health reaches the swarm's health, so the highest members
// fall first. A fallen member with bodies goes to ragdoll with its two sounds; the members
// after it keep still. The damage feedback always allows spoken reactions.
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
