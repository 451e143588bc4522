/*
 * Sends the stored mission, message and outcome to the mission-end dialog when the step starts.
 */
#include "timelines/StepUIDungeonEventEndDialogShow.h"

#include "hub/Mission.h"
#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIDungeonEventEndDialogShow::StepUIDungeonEventEndDialogShow(std::shared_ptr<Hub::Mission> mission, std::string message,
                                                                 bool success)
    : mission(std::move(mission)), message(std::move(message)), success(success)
{
}

StepUIDungeonEventEndDialogShow::~StepUIDungeonEventEndDialogShow() = default;

void StepUIDungeonEventEndDialogShow::Start()
{
    // The dialog gets a plain pointer, null if no mission was given; the step's own share keeps
    // the mission alive during the call.
    if (auto* dialog = Found(UI::UIManager::GetUI<UI::UIExploEventEnd>(), "UIExploEventEnd")) dialog->ShowDialog(mission.get(), message, success);
}

} // namespace Cindral::Dungeon::Timelines
