#pragma once

#include "grid/GridPath.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The move skill's execution: walks the path and pays as it goes. The move skill's data keeps the
// distance walked inside the current move use (nbUse, world units) and the extra uses started
// this turn (nbUseInTurn); a use is as long as the unit's move range. Each step of the walk adds
// its length, brought to hundredths; every time the distance passes the range an extra use
// starts and, for a unit that may use cognition points, its price is spent at once. The common
// execution then writes the counters back into the skill's data, at no further cost.
class TaskINodeSkillableSkillMoveExecute : public TaskINodeSkillableSkillExecute {
public:
    // For skill templates.
    TaskINodeSkillableSkillMoveExecute() = default;
    // Binds the unit's move skill.
    TaskINodeSkillableSkillMoveExecute(Entities::INodeSkillable* unit, Grids::GridPath path);

    // Counts the move as one ordinary use in the turn (the AI's moves); extra uses are still paid
    // by distance.
    TaskINodeSkillableSkillMoveExecute& SetForceUse(bool value);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The payment of one step of the walk.
    void OnMove(float distance);

    float GetNbUse() const override { return nbUse; }
    int GetNbUseInTurn() const override;
    // The price was paid step by step.
    int GetTacticalPointCost() const override { return 0; }
    bool DisplaySpendTacticalPoint() const override { return false; }

    // A step's length as it counts: to the nearest hundredth, an exact half to the even one.
    static float RoundStep(float distance);

private:
    Grids::GridPath path;
    float nbUse = 0.0f;
    int nbUseInTurn = 0;
    bool forceUse = false;
    Data::ISkill* skillMove = nullptr;
    float baseMovementRange = 0.0f;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
