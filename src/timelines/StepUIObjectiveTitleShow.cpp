/*
 * Reads the objective's name at start and passes it to the title banner with the duration.
 */
#include "timelines/StepUIObjectiveTitleShow.h"

#include "hub/ObjectiveBattle.h"
#include "ui/battle/UIObjectiveStart.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIObjectiveTitleShow::StepUIObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective, float duration)
    : objective(std::move(objective)), duration(duration)
{
}

StepUIObjectiveTitleShow::~StepUIObjectiveTitleShow() = default;

void StepUIObjectiveTitleShow::Start()
{
    // Set before the banner lookup, so GetTitle() has the name even without a banner; a null
    // objective gives an empty title.
    title = objective ? objective->GetName() : std::string();
    if (auto* banner = Found(UI::UIManager::GetUI<UI::UIObjectiveStart>(), "UIObjectiveStart")) banner->Display(title, duration);
}

} // namespace Cindral::Dungeon::Timelines
