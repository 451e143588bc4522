#pragma once

#include "tasks/attacks/TaskSkillAttackProjectilesExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// A volley into a cone: one staggered shot per unit, then up to GetMaxProjectilesOnEmptyNodes
// shots at free cells of the cone's search, shot k on interactive lane k once the default lane
// has played. With a stagger of 0 and no extra shot it is an area blow that strikes every unit
// in front of the attacker at once.
class TaskSkillAttackConeAreaTargetMultiProjectilesExecute : public TaskSkillAttackProjectilesExecute {
public:
    static constexpr int DEFAULT_MAX_EMPTY_NODE_SHOTS = 10;

    TaskSkillAttackConeAreaTargetMultiProjectilesExecute();
    TaskSkillAttackConeAreaTargetMultiProjectilesExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetMultiProjectilesExecute() override;

    // Stores the search whose cells the extra shots take; nothing else.
    void SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> value);
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }

    // The most shots at free cells after the targets'.
    virtual int GetMaxProjectilesOnEmptyNodes() const { return DEFAULT_MAX_EMPTY_NODE_SHOTS; }

protected:
    void ExtraProjectiles(Actions::ActionINodeAttack& action) override;

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
