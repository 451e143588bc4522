#pragma once

#include "blackbox/ITaskSubSingle.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The data-net overlay of a unit's turn, a sub-task that waits suspended until the overlay key
// is held. Here: its settings and switches; the overlay itself comes with the data-net work.
class TaskINodeSkillableLumivellVision : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                         public Blackbox::Tasks::ITaskSubSingle {
public:
    explicit TaskINodeSkillableLumivellVision(Entities::INodeSkillable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL;
    }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }

    void SetDisplayName(bool value) { displayName = value; }
    void SetGroundTiles(bool value) { groundTiles = value; }
    // Back to the values a fresh overlay shows.
    void ResetDisplayValues();

    bool IsActive() const { return active; }
    bool GetDisplayName() const { return displayName; }
    bool GetGroundTiles() const { return groundTiles; }
    int GetResetCount() const { return resetCount; }

private:
    bool active = false;
    bool displayName = true;
    bool groundTiles = true;
    int resetCount = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
