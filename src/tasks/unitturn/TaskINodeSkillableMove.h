#pragma once

#include "blackbox/TaskItem.h"
#include "framework/Delegates/Event.h"
#include "grid/GridPath.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class INodeMovable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Walks one unit along a path already computed, one move action per path point. On the way it
// fires what the unit meets (opportunity attacks of enemies, the commander's collections, the
// mission's area triggers), each after and before an empty timeline, and it stops where a
// trigger asks, where the unit dies or where the rest of the path has become blocked. The
// per-step callback is told the horizontal length of each cell-to-cell step, once per cell
// entered; OnMove reports the distance walked once per walk, unless a trigger stopped it.
class TaskINodeSkillableMove : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    using StepCallback = std::function<void(float)>;
    using MoveEvent = Brasswick::Delegates::Event<Entities::INodeSkillable*, float>;

    // The unit and the distance it walked. Program-long: the statistics subscribe to it and
    // remove themselves when they stop listening.
    static inline MoveEvent OnMove;

    // The move skill is not kept; the callback may be empty.
    TaskINodeSkillableMove(Entities::INodeSkillable* unit, Data::ISkill* skill, Grids::GridPath path,
                           StepCallback onMove);
    ~TaskINodeSkillableMove() override;

    // Ignores the move skill's own use check (never a disable or immobilise buff).
    TaskINodeSkillableMove& SetFreeMove(bool value);
    TaskINodeSkillableMove& SetDoNotActiveTrigger(bool value);
    TaskINodeSkillableMove& SetCameraFollow(bool value);
    // Given true, also fires nothing on the way.
    TaskINodeSkillableMove& SetDoNotWaitEnd(bool value);

    float GetNbMeterMoved() const { return nbMeterMoved; }
    bool GetStopMove() const { return stopMove; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // Per path cell, the triggers fired when the walk reaches it, in firing order.
    using TriggerMap = std::unordered_map<Grids::GridNode*, std::vector<Entities::IAreaTrigger*>>;

    Brasswick::Engine::Routine Move(TriggerMap& areaTriggers);
    Brasswick::Engine::Routine CheckTriggers(Grids::GridNode* cell, std::vector<Entities::IAreaTrigger*> triggers,
                                             TriggerMap& areaTriggers);
    Brasswick::Engine::Routine StopMoveDead(Grids::GridNode* cell);
    Brasswick::Engine::Routine EndMove();
    // The unit may go on from the cell: it may still move, and every footprint cell of the rest
    // of the path exists and is its own or walkable.
    bool CanMove(Grids::GridNode* cell) const;
    // The 3D length of the path's cells up to the cell (the whole path when it is not on it).
    void CalculateNbMeterMoved(Grids::GridNode* cell);
    void StartActionMove();
    void StopActionMoving();
    void HideHUD();

private:
    TriggerMap BuildTriggers();
    const Grids::Grid* WalkedGrid() const;

    Grids::GridPath path;
    Entities::INodeMovable* nodeMovable = nullptr;
    bool doNotActiveTriggers = false;
    bool doNotWaitEnd = false;
    bool cameraFollowNode = true;
    float nbMeterMoved = 0.0f;
    bool isFreeMove = false;
    StepCallback onMove;
    bool stopMove = false;
    bool isMoving = false;
    // The per-cell triggers this walk made (collections, opportunity attacks).
    std::vector<std::unique_ptr<Entities::IAreaTrigger>> ownTriggers;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
