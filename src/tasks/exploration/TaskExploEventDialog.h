#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialog;
class DungeonEventDialogActionInfo;
class DungeonEventDialogChoice;
class DungeonEventDialogInfo;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Exploration::Tasks {

// Opens the event screen on the event's current dialog and waits, as the main task, for the
// player: a picked choice runs its actions (which move the event on), closing the screen cancels
// the event. It never ends the event itself. While active it hears the event screen's
// interpreter; once another main task replaces it, it hears nothing. A pick is ignored while
// the actions of the previous pick still run, and so is a close.
class TaskExploEventDialog : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*>,
                             public virtual Blackbox::Tasks::ITaskActive {
public:
    TaskExploEventDialog(Entities::INodeDungeonEvent* node, bool cleanReward, bool showDialog, bool isFirstTime);
    ~TaskExploEventDialog() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void Activate() override;
    void Deactivate() override;

    // Input handlers.
    void OnDialogEventActionTriggered(DungeonEventDialogActionInfo* info);
    void OnDialogEventActionIndexTriggered(int index);
    void OnEventCloseTriggered(Entities::INodeDungeonEvent* node);

    // The routines the handlers start on the task manager's stack.
    Brasswick::Engine::Routine TriggerDialogAction(std::shared_ptr<DungeonEventDialogChoice> choice);
    Brasswick::Engine::Routine CloseEvent(Entities::INodeDungeonEvent* node);

    Entities::INodeDungeonEvent* GetNodeEvent() const { return item; }
    const std::shared_ptr<DungeonEventDialogInfo>& GetDialogInfo() const { return dialogInfo; }
    bool GetCleanReward() const { return cleanReward; }
    bool GetShowDialog() const { return showDialog; }
    bool GetIsFirstTime() const { return isFirstTime; }

private:
    void Subscribe(bool add);

    // The node's dialog when the task was made, and that dialog as shown for the node.
    std::shared_ptr<DungeonEventDialog> dialog;
    std::shared_ptr<DungeonEventDialogInfo> dialogInfo;
    bool cleanReward;
    bool showDialog;
    bool isFirstTime;
    bool subscribed = false;
    // Set from a pick (or a close) until its routine ends; shared with that routine, which may
    // outlive the task once an action replaces it.
    std::shared_ptr<bool> busy = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Exploration::Tasks
