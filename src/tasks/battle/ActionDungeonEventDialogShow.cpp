/*
 * Switches a dungeon event to a given dialog in two phases. ManageGameEffects changes the event's
 * state through one effect, and ManageSteps queues what the player sees. Both phases read the node
 * and dialog stored by the constructor, and ManageSteps builds the story from the dialog itself,
 * not from the result of the effect.
 */
#include "tasks/battle/ActionDungeonEventDialogShow.h"

#include "gameeffects/GameEffectINodeDungeonEventUpdateDialog.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/events/DungeonEventSoundKey.h"
#include "timelines/StepUIDungeonEventDialogActionsShow.h"
#include "timelines/StepUIDungeonEventDialogShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

ActionDungeonEventDialogShow::ActionDungeonEventDialogShow(Entities::INodeDungeonEvent* nodeDungeonEvent,
                                                           std::shared_ptr<Exploration::DungeonEventDialog> dungeonEventDialog,
                                                           bool isVictoryAction)
    : nodeDungeonEvent(nodeDungeonEvent), dungeonEventDialog(std::move(dungeonEventDialog)), isVictoryAction(isVictoryAction)
{
}

void ActionDungeonEventDialogShow::ManageGameEffects()
{
    // The effect needs both the node and the dialog, so either one missing leaves the event's
    // state untouched.
    if (!nodeDungeonEvent || !dungeonEventDialog) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventUpdateDialog>(nodeDungeonEvent, dungeonEventDialog));
}

void ActionDungeonEventDialogShow::ManageSteps()
{
    if (!dungeonEventDialog) return;
    // The story step goes in ahead of the dialog steps; a dialog without a character goes straight
    // to the event screen.
    if (dungeonEventDialog->HasCharacter()) {
        std::vector<UI::StoryManager::StoryMessage> story;
        for (const auto& line : dungeonEventDialog->descriptions) {
            // Null lines and lines without a character are left out, so with three lines of which
            // the second has no character, the story gets the first and third, in that order.
            if (!line || !line->character) continue;
            story.push_back({.character = line->character,
                             .oneSoundEventOnly = line->oneSoundEventOnly,
                             .oneSentence = line->onlyOneSentence,
                             .dialogEvent = Exploration::DungeonEventSoundKey::Checked(line->customFmodEvent, "customFmodEvent"),
                             .text = line->description});
        }
        AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(story)));
    }
    // Asked for once, while the steps are being queued, and given to both steps below, so the
    // dialog and its choices are built from the same info.
    auto info = dungeonEventDialog->GetDialogInfo(nodeDungeonEvent);
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogShow>(info, isVictoryAction));
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogActionsShow>(info));
}

} // namespace Cindral::Dungeon::Battle::Actions
