/*
 * Takes one tick off a dead enemy unit's revive countdown and revives the unit when none is left.
 * The countdown is lowered by an action and the unit's state refreshed before the countdown is
 * read again to decide whether to go on. Camera, health bar, sound and text steps are queued
 * around these two stages.
 */
#include "tasks/battle/TaskBattleRevive.h"

#include "actions/ActionINodeDestroyableKnockoutRefresh.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayer.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kTolerance = 2.0f;
constexpr float kHealthHold = 1.0f;
constexpr float kSoundDelay = 0.1f;
constexpr float kBeforeRevive = 0.4f;
constexpr float kCameraMinimum = 0.8f;
constexpr float kTextDuration = 3.0f;
constexpr float kRevivedHealthHold = 2.0f;

// A unit is an enemy when its owning player is the one GetVexil returns. If the unit has no
// INodePlayer side, or there is no such player, the answer is false and the task leaves the unit
// alone.
bool IsEnemy(Entities::INodeDestroyable* unit)
{
    const auto* owned = dynamic_cast<Entities::INodePlayer*>(unit);
    const Entities::NodePlayer* vexil = Exploration::DungeonManager::GetVexil();
    return owned && vexil && owned->GetNodePlayer() == vexil;
}

} // namespace

Brasswick::Engine::Routine TaskBattleRevive::Execute()
{
    Entities::INodeDestroyable* unit = item;
    if (!unit || Config::SearchAllConstraints::NotDead(unit) || !IsEnemy(unit)) co_return;

    auto* camera = BattleManager::ContainerCamera();
    // Read once, so that each show step below gets its matching hide even if the scan state
    // changes while the routine is suspended.
    const bool scanned = Entities::INodeDestroyableExtensions::IsScanned(unit);
    if (scanned) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, unit->GetCenterPosition(), kTolerance));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(unit, -1.0f));
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kHealthHold));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotDelayed>(COUNTDOWN_SOUND, kSoundDelay));
    }

    // A countdown of 3 becomes 2 and the task stops at the check below; 1 becomes 0 and the revive
    // follows.
    AddAction(std::make_shared<Actions::ActionINodeDestroyableKnockoutRefresh>(unit, unit->GetReviveCountdown() - 1));
    co_yield Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(unit, true, true));

    // The bar is hidden before the countdown check, so it is also closed on turns when the unit
    // stays down.
    if (scanned) {
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kHealthHold));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(unit));
    }
    if (unit->GetReviveCountdown() > 0) co_return;

    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kBeforeRevive));
    auto centre = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, unit->GetCenterPosition(), kTolerance);
    centre->SetWaitTime(kCameraMinimum);
    AppendStep(centre);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kTextDuration);
    text->SetLine1(Brasswick::Engine::LocalizationManager::Translate(REANIMATION_TERM),
                   Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    AppendStep(text);
    // The camera and text steps are queued before this task runs, so they stand ahead of what it
    // appends.
    co_yield Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(unit));

    // The bar was hidden above, so it is opened again, for two seconds, to show the health after
    // the revive.
    if (scanned) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(unit, -1.0f));
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kRevivedHealthHold));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(unit));
    }
    // The caller resumes only after the revive has been shown; the early exits above do not wait
    // like this.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Battle::Tasks
