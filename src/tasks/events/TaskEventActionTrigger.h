#pragma once

#include "blackbox/Task.h"
#include "tasks/events/ITaskDialogActionTrigger.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Base of every dialog-action task, over the action kind T: the action it carries out, the
// event node it acts on and whether it runs as a victory action after an event fight. Its own
// routine ends at once; a kind's task runs it first, then its own work. The action is content
// (or held by the list being run) and outlives the task.
template <class T>
class TaskEventActionTrigger : public Blackbox::Tasks::Task, public virtual ITaskDialogActionTrigger {
public:
    explicit TaskEventActionTrigger(const T* dialogAction) : dialogAction(dialogAction) {}

    void SetINodeDungeonEvent(Entities::INodeDungeonEvent* node) override { nodeEvent = node; }
    void SetIsVictoryAction(bool value) override { isVictoryAction = value; }

    Entities::INodeDungeonEvent* GetINodeDungeonEvent() const { return nodeEvent; }
    const T* GetDialogAction() const { return dialogAction; }
    bool GetIsVictoryAction() const { return isVictoryAction; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }

protected:
    Entities::INodeDungeonEvent* nodeEvent = nullptr;
    const T* dialogAction;
    bool isVictoryAction = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
