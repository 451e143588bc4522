/*
 * Shows an event's dialog screen and turns the player's input on it into routines. Execute queues
 * the steps that open the screen and then switch the input and game contexts, while Activate and
 * Deactivate wire and unwire the handlers. A pick by index is resolved to a button's info and
 * joins the path of a direct pick, which starts TriggerDialogAction; a close starts CloseEvent.
 * Both routines share the `busy` flag, which the handlers test before starting another.
 */
#include "tasks/exploration/TaskExploEventDialog.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/battle/ActionDungeonEventDialogShow.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"
#include "tasks/exploration/TaskINodeDungeonEventCancel.h"
#include "timelines/StepUIDungeonEventShow.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"
#include "timelines/StepUIExploControlHide.h"
#include "ui/StoryDialog.h"
#include "ui/contexts/GameContextExplorationEvent.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterUIExploEvent.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UIManager.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

// The dialog is read from the node once, here, so a later change of the node's dialog does not
// reach this task. A null node or a node without a dialog leaves both pointers null.
TaskExploEventDialog::TaskExploEventDialog(Entities::INodeDungeonEvent* node, bool cleanReward, bool showDialog, bool isFirstTime)
    : TaskItem(node), cleanReward(cleanReward), showDialog(showDialog), isFirstTime(isFirstTime)
{
    dialog = node ? node->GetEventDialog() : nullptr;
    dialogInfo = dialog ? dialog->GetDialogInfo(node) : nullptr;
}

TaskExploEventDialog::~TaskExploEventDialog()
{
    // A runner dropped without its Deactivate must not leave its handlers behind.
    if (subscribed) Subscribe(false);
}

Brasswick::Engine::Routine TaskExploEventDialog::Execute()
{
    // Lets steps queued earlier finish first, so the screen does not open in the middle of them.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (showDialog) AddAction(std::make_shared<Battle::Actions::ActionDungeonEventDialogShow>(item, dialog, false));
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerHide>(item));
    AppendStep(std::make_shared<Timelines::StepUIExploControlHide>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventShow>(item, isFirstTime));

    // Without the library, its dialog or a campaign the popup shows nothing and ends.
    std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage> messages;
    const auto* story = Entities::StoryLibrary::Instance();
    if (story && story->tutoExploFirstRoom) messages = story->tutoExploFirstRoom->messages;
    Saves::SaveDataStarholdStory::TutorialStatePtr state;
    const auto* save = Saves::SaveManager::Get();
    if (save && save->dataStarhold && save->dataStarhold->story) state = save->dataStarhold->story->tutoExploFirstRoom;
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE,
                                                                               std::move(messages), std::move(state), 0.0f));

    // Queued after the tutorial popup's task has ended, so the event screen's input context is not
    // requested while the popup is still waiting. Deactivate queues the counterparts of these two
    // steps.
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextExploEvent>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextExplorationEvent::Instance(),
                                                                  Brasswick::GameSystems::Contexts::GameContextIndex::MAIN));
}

// One method both adds and removes, so the two lists of handlers cannot drift apart; a handler
// added here is removed here too.
void TaskExploEventDialog::Subscribe(bool add)
{
    // Set before the early returns, so the flag is also cleared when the input manager has already
    // gone, as may happen on destruction.
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    auto* context = InputManager::Get<UI::InputContextExploEvent>();
    auto* screen = context ? context->Get<UI::InputInterpreterUIExploEvent>() : nullptr;
    if (!screen) return;
    using Self = TaskExploEventDialog;
    using Brasswick::Delegates::Delegate;
    // The delegates are built anew on each call, and removal names the same object and method as
    // the adding did.
    screen->OnDialogEventActionTriggered.Wire(add, Delegate<DungeonEventDialogActionInfo*>(this, &Self::OnDialogEventActionTriggered));
    screen->OnDialogEventActionIndexTriggered.Wire(add, Delegate<int>(this, &Self::OnDialogEventActionIndexTriggered));
    screen->OnEventCloseTriggered.Wire(add, Delegate<Entities::INodeDungeonEvent*>(this, &Self::OnEventCloseTriggered));
}

void TaskExploEventDialog::Activate()
{
    // The test keeps a repeated activation from wiring the handlers twice, which would run each
    // pick twice.
    if (!subscribed) Subscribe(true);
}

// The context steps are merely queued, but the handlers are removed at once, so input arriving
// before those steps run no longer reaches this task.
void TaskExploEventDialog::Deactivate()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    if (subscribed) Subscribe(false);
}

void TaskExploEventDialog::OnDialogEventActionTriggered(DungeonEventDialogActionInfo* info)
{
    // Tested before anything is counted or started, so a second press during a running pick
    // neither raises the glyph's count nor runs the actions again.
    if (!info || !info->eventDialogChoice || *busy) return;
    const std::shared_ptr<DungeonEventDialogChoice>& choice = info->eventDialogChoice;
    if (choice->isGlyph && choice->glyph) {
        // The glyph is counted when it is picked, before the choice's actions run. Without a
        // campaign there is nowhere to count it and the actions still run.
        auto* save = Saves::SaveManager::Get();
        if (save && save->dataStarhold && save->dataStarhold->story) save->dataStarhold->story->IncreaseGlyph(choice->glyph);
    }
    // `choice` is a reference into the info, but the routine takes its parameter by value and so
    // shares ownership of the choice while it runs.
    Task::StartBlackboxRoutine(TriggerDialogAction(choice));
}

// Maps a position on the screen to its button and reuses the handler above, so the same busy and
// glyph rules hold. With three buttons the indices 0 to 2 are accepted, and 3 or -1 is ignored.
void TaskExploEventDialog::OnDialogEventActionIndexTriggered(int index)
{
    const auto* screen = UI::UIManager::GetUI<UI::UIExploEvent>();
    if (!screen || index < 0) return;
    const auto& buttons = screen->GetActions();
    if (index >= static_cast<int>(buttons.size())) return;
    const UI::UIExploEventAction* button = buttons[static_cast<std::size_t>(index)];
    if (!button || !button->GetInfo()) return;
    OnDialogEventActionTriggered(button->GetInfo().get());
}

// Closes the node named by the screen's event, not the one stored in the task.
void TaskExploEventDialog::OnEventCloseTriggered(Entities::INodeDungeonEvent* node)
{
    if (*busy) return;
    Task::StartBlackboxRoutine(CloseEvent(node));
}

Brasswick::Engine::Routine TaskExploEventDialog::TriggerDialogAction(std::shared_ptr<DungeonEventDialogChoice> choice)
{
    // Everything the run needs is copied first: an action may replace this task, which may then
    // be gone before the run ends.
    const std::shared_ptr<bool> running = busy;
    *running = true;
    // Built before the wait because it reads the task's members. After the wait just `running` is
    // touched, which lives in the routine's own frame.
    auto trigger = std::make_shared<TaskINodeDungeonEventActionTrigger>(item, choice->GetActions(), cleanReward, false);
    co_yield Blackbox::BlackboxManager::Execute(std::move(trigger));
    *running = false;
}

Brasswick::Engine::Routine TaskExploEventDialog::CloseEvent(Entities::INodeDungeonEvent* node)
{
    // Shares the flag for the same reason as in TriggerDialogAction: cancelling may outlast this
    // task.
    const std::shared_ptr<bool> running = busy;
    *running = true;
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<TaskINodeDungeonEventCancel>(node));
    *running = false;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
