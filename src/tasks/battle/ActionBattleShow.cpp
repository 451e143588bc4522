/*
 * Queues the steps that bring up the battle interface, in the order they are appended. What they
 * need from shared state, such as the HUD container, the gauge setting and the player side, is
 * read while queuing and not when the steps play.
 */
#include "tasks/battle/ActionBattleShow.h"

#include "helpers/SearchDungeonConstraints.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHudContainerShow.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "timelines/StepUIContainerBattleShow.h"
#include "timelines/StepUIContainerCommunShow.h"
#include "timelines/StepUIDungeonAwakeShow.h"
#include "timelines/StepUIMetaShow.h"
#include "timelines/StepUISkillsHide.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

namespace {
constexpr float kSkillsHideWait = 0.5f;
} // namespace

void ActionBattleShow::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUIContainerBattleShow>());
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunShow>());
    // Without a HUD container the step is still queued, with a null object.
    UI::UIHudContainer* hud = UI::UIManager::containerHudBattle.Get();
    AppendStep(std::make_shared<Timelines::StepHudContainerShow>(hud ? hud->GetGameObject() : nullptr));
    AppendStep(std::make_shared<Timelines::StepUIMetaShow>());
    // Decided once, here: a gauge that becomes active later is not shown by this action.
    if (Config::SearchDungeonConstraints::AwakeningGaugeActive()) {
        AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeShow>());
    }
    AppendStep(std::make_shared<Timelines::StepUISkillsHide>(kSkillsHideWait));
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsUpdate>(Exploration::DungeonManager::GetCindral()));
}

} // namespace Cindral::Dungeon::Battle::Actions
