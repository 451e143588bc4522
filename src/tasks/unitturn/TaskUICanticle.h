#pragma once

#include "blackbox/ITaskRestricted.h"
#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The prayer-power button of a unit's turn, one per control pass (none in the tutorial
// mission): a press offers the mission's unused prayer powers, then starts the current turn
// entry over, whether one was chosen or not.
class TaskUICanticle : public Blackbox::Tasks::Task,
                       public Blackbox::Tasks::ITaskSubMultiple,
                       public Blackbox::Tasks::ITaskRestricted {
public:
    TaskUICanticle() = default;
    ~TaskUICanticle() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;
    bool CanExecute() override;

    void OnOpenCanticle();
    // Static: the choice replaces the control layer, this task with it, and the routine goes on.
    static Brasswick::Engine::Routine OpenCanticle();

private:
    void Subscribe(bool add);

    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
