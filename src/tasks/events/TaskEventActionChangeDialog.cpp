/*
 * Moves a placed event to the dialog its action names by adding an action that shows it. If that
 * dialog cannot be found, the event is put back to its start dialog and a cancel task runs
 * instead.
 */
#include "tasks/events/TaskEventActionChangeDialog.h"

#include "entities/INodeDungeonEvent.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionDungeonEventDialogShow.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/TaskINodeDungeonEventCancel.h"

#include <array>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

std::string DialogIdName(DungeonEventDialog::ID id)
{
    // Serves the log message only. The ID's number is the index: 0 gives START, 8 gives H, and a
    // number outside the table, such as 9, is written as digits.
    static constexpr std::array<const char*, 9> names = {"START", "A", "B", "C", "D", "E", "F", "G", "H"};
    const auto index = static_cast<int>(id);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : std::to_string(index);
}

} // namespace

Brasswick::Engine::Routine TaskEventActionChangeDialog::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    // Without a node there is nothing to show or cancel, and without an action no dialog is named.
    if (!nodeEvent || !dialogAction) co_return;
    const auto event = nodeEvent->GetDungeonEvent();
    // A missing event also yields a null dialog, so both cases share the branch below.
    auto dialog = event ? event->GetDialog(static_cast<int>(dialogAction->id)) : nullptr;
    if (!dialog) {
        // Left without a dialog the event could never be shown again and nothing would hear the
        // player: the event goes back to its first dialog and the exploration rests.
        Brasswick::Engine::Log::Error("[TaskEventActionChangeDialog] event '" + (event ? event->name : std::string("?")) +
                                      "' has no dialog " + DialogIdName(dialogAction->id) + "; the event is cancelled");
        // Set before the cancel task runs, so the node already holds the start dialog by then, or
        // null when there is no event.
        nodeEvent->SetEventDialog(event ? event->startDialog : nullptr);
        co_yield Task::Execute(std::make_shared<TaskINodeDungeonEventCancel>(nodeEvent));
        co_return;
    }
    // The dialog is moved into the action and must not be used after this; the victory flag
    // travels with it.
    AddAction(std::make_shared<Battle::Actions::ActionDungeonEventDialogShow>(nodeEvent, std::move(dialog), isVictoryAction));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
