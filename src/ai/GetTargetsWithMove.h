#pragma once

#include "ai/GetTargets.h"
#include "ai/NodeRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeMovable;
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {
template <class T>
class BFSData;
class BFSGridNode;
class GridNode;
class GridPath;
class TargetDestroyableInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::AI {

// A search that lets the unit move first: the subclass lists candidate moves (SearchInfo), the
// plans are made of them. The candidates are listed by a routine on the unit's component; every
// builder does its work at once, so the update that starts it answers Success or Failure.
// The flood, path and cut-back helpers below serve every builder.
class GetTargetsWithMove : public GetTargets {
public:
    using Flood = Grids::BFSData<Grids::GridNode>;

    // One candidate move: where it ends, the cell the skill search looks at, the path there
    // (none: no plan) and, for an approach, the target already chosen.
    struct SearchInfo {
        SearchInfo(std::shared_ptr<const Flood> destination, std::shared_ptr<const Flood> lookAt);

        std::shared_ptr<Grids::GridPath> path;
        std::shared_ptr<const Flood> destination;
        std::shared_ptr<const Flood> LookAt;
        std::shared_ptr<Grids::TargetDestroyableInfo> targetDestroyableInfo;
    };

    ~GetTargetsWithMove() override;

    // 0 without a move skill, else the unit's movement range attribute, never below 0.
    float GetMovementRangeMax() const;
    const std::vector<SearchInfo>& GetSearchInfoList() const { return searchInfos; }

    // The unit flood and path rules, for the searches that plan moves on another base.
    static std::unique_ptr<Grids::BFSGridNode> UnitFlood(Entities::INodeSkillable* unit, float maxDistance, bool reportStart);
    static std::shared_ptr<Grids::GridPath> PathTo(Entities::INodeSkillable* unit, Entities::INodeMovable* movable,
                                                   const Flood& data);

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    Brasswick::Engine::Routine CrtAi();
    virtual Brasswick::Engine::Routine GetSearchInfos() = 0;
    // The standard plans: one per (candidate, result of the skill's search from its cell).
    virtual void GetTargetActions();

    // The breadth-first flood of the unit's footprint over walkable cells from its root cell, up
    // to `maxDistance` walked; null without a unit or a cell.
    std::unique_ptr<Grids::BFSGridNode> UnitFlood(float maxDistance, bool reportStart) const;
    // The path from the unit's root cell to the flood entry's cell, the unit's seeker
    // modifiers applied when it moves by one.
    std::shared_ptr<Grids::GridPath> PathTo(const Flood& data) const;
    // Back from `from` along the parents to the first cell with a parent the unit can stand on
    // within its range; a cell without a parent ends the walk.
    const Flood* CutBack(const Flood& from) const;
    // Every reported cell of the range flood the unit can stand on, root included, in flood order.
    void AddMoveRangeSearchInfos();
    // One candidate per approachable enemy: its contact cell, the path cut back to this turn.
    void AddApproachSearchInfos();
    // The reached cell nearest in straight line to any cell of `footprint`, the earlier reached
    // on ties; null when nothing was reached.
    static const Flood* NearestReached(const std::vector<Flood*>& reached, const std::vector<Grids::GridNode*>& footprint);
    // The approach plans: per candidate with a path, its target and its move.
    void AddApproachPlans();
    // CutBack from the cell's parent: the cell itself ends the walk only when it has none.
    const Flood* CutBackFromParent(const Flood& from) const;
    // A move plan (one empty target entry, the candidate's move) per candidate with a path.
    void AddMovePlans();

    std::shared_ptr<Data::ISkill> skillMove;
    float movementRangeMax = 0.0f;
    std::vector<SearchInfo> searchInfos;
    NodeRef<Entities::INodeMovable> nodeMoveable;
    bool crtAiInProgress = false;
    Brasswick::Engine::TaskStatus crtTaskStatus = Brasswick::Engine::TaskStatus::Inactive;

private:
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Dungeon::AI
