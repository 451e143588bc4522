#include "timelines/StepUIDungeonEventDialogShow.h"

#include "blackbox/StandInCalls.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIDungeonEventDialogShow::StepUIDungeonEventDialogShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info, bool isVictoryAction)
    : info(std::move(info)), isVictoryAction(isVictoryAction)
{
    SetInstant();
}

void StepUIDungeonEventDialogShow::Start()
{
    UI::UIExploEvent* screen = UI::UIManager::GetUI<UI::UIExploEvent>();
    if (!screen || !info) {
        if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIDungeonEventDialogShow" + std::string(isVictoryAction ? " victory" : ""));
        return;
    }
    screen->ShowDialog(*info, isVictoryAction);
}

} // namespace Cindral::Dungeon::Timelines
