/*
 * Adds the gain action for the side and then yields the tutorial popup task; a missing side is
 * logged and ends the task before either.
 */
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"

#include "entities/NodePlayer.h"
#include "entities/StoryLibrary.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionNodePlayerTacticalPointGain.h"
#include "tasks/battle/TaskTutorialPopup.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerTacticalPointAdd::TaskNodePlayerTacticalPointAdd(Entities::NodePlayer* nodePlayer, int points)
    : TaskItem(nodePlayer), points(points)
{
}

Brasswick::Engine::Routine TaskNodePlayerTacticalPointAdd::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskNodePlayerTacticalPointAdd] no side; no points added");
        co_return;
    }
    // The points are passed on exactly as the constructor received them, with no check or clamp at
    // this level.
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerTacticalPointGain>(item, points));
    // The popup is requested at each gain whatever its size. The story entry and the saved field
    // are given as member addresses, with the matching name as text.
    co_yield Task::Execute(Battle::Tasks::TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleCognitionGauge,
                                                                       &Saves::SaveDataStarholdStory::tutoBattleCognitionGauge,
                                                                       "tutoBattleCognitionGauge"));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
