#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/Task.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The end-turn button and the delay button of a unit's turn, one per control pass: it shows
// them (the delay button in its delay form while the turn can still be delayed), and turns a
// press into ending or delaying the turn. A handler never switches tasks itself: it starts a
// routine that runs the battle's end or delay of the entry.
class TaskUIEndTurn : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskSubMultiple {
public:
    explicit TaskUIEndTurn(Entities::INodeControllable* unit);
    ~TaskUIEndTurn() override;

    // The unit may still delay: the battle has a current entry not delayed yet, and no enabled
    // skill has been used this turn (the move by distance walked, any other by its uses).
    static bool CanDelay(Entities::INodeControllable* unit);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;

    // Input handlers.
    void OnBtnFinishTurnClicked();
    void OnBtnDelayTurnClicked();
    void OnBtnEndTurnClicked();
    void OnGamepadDownAction(UI::ControllerManager::ACTION action);
    void OnGamepadUpAction(UI::ControllerManager::ACTION action);

    void EndTurn();
    void DelayTurn();
    // Called when the overlay closes; the buttons keep their state, so there is nothing to do.
    void Refresh() {}

    Entities::INodeControllable* GetNodeControllable() const { return nodeControllable; }

private:
    void Subscribe(bool add);

    Entities::INodeControllable* nodeControllable;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
