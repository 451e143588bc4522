#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogAction;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Runs the actions of a dialog answer, of an event without dialog or of a won fight: opened,
// a reward that cannot be given replaced by a default one of its type (never in a glyph
// event), sorted by priority (stable) and each action's task run to its end in turn; an action
// without a task is skipped.
class TaskINodeDungeonEventActionTrigger : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*>,
                                           public Blackbox::Tasks::ITaskInstant {
public:
    using Actions = std::vector<std::shared_ptr<DungeonEventDialogAction>>;

    TaskINodeDungeonEventActionTrigger(Entities::INodeDungeonEvent* node, Actions dialogActions, bool cleanReward,
                                       bool eventNoDialog);
    ~TaskINodeDungeonEventActionTrigger() override;

    TaskINodeDungeonEventActionTrigger& SetIsFightVictoryAction(bool value);

    // The actions in the order they run (built when the task runs).
    const Actions& GetRunOrder() const { return runOrder; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // The flattened actions with the impossible rewards replaced, sorted.
    Actions BuildRunOrder() const;

    Actions dialogActions;
    bool cleanReward;
    bool eventNoDialog;
    bool isFightVictoryAction = false;
    Actions runOrder;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
