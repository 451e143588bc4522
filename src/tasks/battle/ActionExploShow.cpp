/*
 * Queues the steps that bring the exploration on screen, in a fixed order. Seven of them are
 * unconditional; the root object, the landing and the awakening gauge depend on two flags and a
 * configuration check, so a run has seven to ten steps.
 */
#include "tasks/battle/ActionExploShow.h"

#include "helpers/SearchDungeonConstraints.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepDorsalinDrop.h"
#include "timelines/StepExplorationShow.h"
#include "timelines/StepHudContainerShow.h"
#include "timelines/StepUICharactersExploEnable.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "timelines/StepUIContainerCommunShow.h"
#include "timelines/StepUIContainerExploShow.h"
#include "timelines/StepUIDungeonAwakeShow.h"
#include "timelines/StepUIExploControlShow.h"
#include "timelines/StepUIMetaShow.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Battle::Actions {

void ActionExploShow::ManageSteps()
{
    using Exploration::DungeonManager;
    if (showExploration) AppendStep(std::make_shared<Timelines::StepExplorationShow>());
    AppendStep(std::make_shared<Timelines::StepUIContainerExploShow>());
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunShow>());
    UI::UIHudContainer* hud = UI::UIManager::containerHudExplo.Get();
    AppendStep(std::make_shared<Timelines::StepHudContainerShow>(hud ? hud->GetGameObject() : nullptr));
    // The landing sits after the screens and HUD and before the top bar and controls; moving it
    // changes what is already queued to show when it plays.
    if (showIntro) AppendStep(std::make_shared<Timelines::StepDorsalinDrop>(startRoomPosition));
    AppendStep(std::make_shared<Timelines::StepUIMetaShow>());
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsUpdate>(DungeonManager::GetCindral()));
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    if (Config::SearchDungeonConstraints::AwakeningGaugeActive()) {
        AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeShow>());
    }
    // The living units are collected now, while queuing, so the step receives the list as it
    // stands at this point and not as it may be when the step plays.
    AppendStep(std::make_shared<Timelines::StepUICharactersExploEnable>(DungeonManager::GetAllCindralPlayableNotDead()));
}

} // namespace Cindral::Dungeon::Battle::Actions
