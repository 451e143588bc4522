#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/NodeRef.h"
#include "ai/SharedListTargetAction.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeMovable;
}
namespace Cindral::Dungeon::Grids {
template <class T>
class BFSData;
class GridNode;
class GridPath;
class TargetNodeMitesTrapInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::AI {

// A swarm looks for the free swarm traps next to (range 1.5, diagonals included) every cell it
// can reach this turn, its own cell too: one plan per (cell, trap found from it), each with the
// move there, so one trap can stand in many plans. Success when there is a plan, Failure
// otherwise; answered in the update that runs it.
//
// Tree field: "sharedTargetActions" (where the plans are published).
class GetTargetsMitesTrapWithMove : public ConditionalINodeSkillable {
public:
    static constexpr float SEARCH_RANGE = 1.5f;
    using Flood = Grids::BFSData<Grids::GridNode>;

    // One candidate move: where it ends, the cell the search looks at, the path there (none: no
    // plan) and, for a search by trap, the trap it leads to.
    struct SearchInfo {
        SearchInfo(std::shared_ptr<const Flood> destination, std::shared_ptr<const Flood> lookAt);

        std::shared_ptr<Grids::GridPath> path;
        std::shared_ptr<const Flood> destination;
        std::shared_ptr<const Flood> LookAt;
        std::shared_ptr<Grids::TargetNodeMitesTrapInfo> targetMitesTrapInfo;
    };

    ~GetTargetsMitesTrapWithMove() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;
    // 0 without a move skill, else the unit's movement range attribute, never below 0.
    float GetMovementRangeMax() const;
    const std::vector<std::shared_ptr<Grids::TargetAction>>& GetTargetActionList() const { return targetActions; }
    const std::vector<SearchInfo>& GetSearchInfoList() const { return searchInfos; }

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;
    virtual void GetSearchInfos();
    virtual void GetTargetActions();

    std::shared_ptr<SharedListTargetAction> sharedTargetActions;
    std::vector<std::shared_ptr<Grids::TargetAction>> targetActions;
    std::shared_ptr<Data::ISkill> skillMove;
    float movementRangeMax = 0.0f;
    std::vector<SearchInfo> searchInfos;
    NodeRef<Entities::INodeMovable> nodeMovable;
};

} // namespace Cindral::Dungeon::AI
