/*
 * Moves the lifts first, by health or by the saved step, then closes the cells outside the map.
 * Both halves work from the step kept in the boss's record: ChooseLift compares with it and asks
 * for its change, RestoreLifts only reads it, and CloseOutsideArea uses it to decide whether there
 * is anything to close. Without a boss nothing happens.
 */
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/AreaTriggerAll.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "gameeffects/GameEffectNodeVexilOrrivaxLiftStep.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "timelines/StepSoundStartOrrivaxLiftFalling.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The lift of a step, or none with a warning naming the scene and the field.
Entities::NodeVexilOrrivaxLift* LiftOf(const Entities::NodeVexilOrrivax& boss, int step)
{
    Entities::NodeVexilOrrivaxLift* lift = boss.GetLift(step);
    if (!lift) {
        // An empty field name means the step has no scene field at all, so the warning gives the
        // step's number instead.
        const std::string field = Entities::NodeVexilOrrivax::LiftField(step);
        Brasswick::Engine::Log::Warning("[TaskOrrivaxUpdateBattlefield] scene " + boss.SceneName() + ": " +
                                        (field.empty() ? "lift step " + std::to_string(step) + " has no lift"
                                                       : field + " is not set") +
                                        "; the lifts stay as they are");
    }
    return lift;
}

} // namespace

// The lower threshold is tested first, because a ratio under it is under the other one too. A
// threshold itself belongs to the higher step: 67 of 100 health gives 1, 66 gives 2, 33 gives 3,
// and so does 0.
int TaskOrrivaxUpdateBattlefield::TargetStep(float ratio)
{
    if (ratio <= THRESHOLD_STEP_3) return 3;
    if (ratio <= THRESHOLD_STEP_2) return 2;
    return 1;
}

Brasswick::Engine::Routine TaskOrrivaxUpdateBattlefield::Execute()
{
    Entities::NodeVexilOrrivax* boss = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    if (!boss) co_return;
    if (loading) {
        RestoreLifts(*boss);
    } else {
        ChooseLift(*boss);
    }
    CloseOutsideArea(*boss);
}

void TaskOrrivaxUpdateBattlefield::ChooseLift(Entities::NodeVexilOrrivax& boss)
{
    const Entities::NodeVexilOrrivaxData& record = boss.OrrivaxRecord();
    const Entities::EntityLife* life = boss.GetLife();
    if (!record.isActivated || !life) return;
    const int rawMax = life->GetRawMax(Entities::EntityLife::TYPE::HEALTH);
    // Keeps the division below from dividing by zero.
    if (rawMax == 0) return;
    const float ratio = static_cast<float>(life->Get(Entities::EntityLife::TYPE::HEALTH)) / static_cast<float>(rawMax);
    const int target = TargetStep(ratio);
    const int current = record.liftStep;
    // Healing ends here: at step 3, a return to 80 % asks for 1 and changes nothing. A step can be
    // passed over: a fall from 70 % to 20 % goes from 1 straight to 3 and lift 2 never moves. From
    // step 0 the target is at least 1, so a woken boss gets past this test whatever its health.
    if (target <= current) return;

    // Both lifts are looked up before either one moves, so a missing lift leaves the room and the
    // recorded step unchanged.
    Entities::NodeVexilOrrivaxLift* from = LiftOf(boss, current);
    Entities::NodeVexilOrrivaxLift* to = LiftOf(boss, target);
    if (!from || !to) return;
    // From step 0 the lift standing is the intro one: it rises before it is let go.
    if (current == 0) from->Activate(false);
    from->Deactivate(false);
    to->Activate(false);
    if (current == 0) {
        AppendStep(std::make_shared<Blackbox::Steps::StepSoundStartOrrivaxLiftFalling>());
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(DETACH_EVENT));
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilOrrivaxLiftStep>(&boss, target));
}

// The record is left alone, as it already holds the step to show. At step 0 both lookups give the
// intro lift, which is raised, lowered and raised again, and so ends up standing.
void TaskOrrivaxUpdateBattlefield::RestoreLifts(Entities::NodeVexilOrrivax& boss)
{
    const int step = boss.OrrivaxRecord().liftStep;
    if (Entities::NodeVexilOrrivaxLift* intro = LiftOf(boss, 0)) {
        intro->Activate(true);
        intro->Deactivate(true);
    }
    if (Entities::NodeVexilOrrivaxLift* lift = LiftOf(boss, step)) lift->Activate(true);
    // Only the falling ambience comes back; the detach sound belongs to the moment the intro lift
    // is let go.
    if (step > 0) AppendStep(std::make_shared<Blackbox::Steps::StepSoundStartOrrivaxLiftFalling>());
}

void TaskOrrivaxUpdateBattlefield::CloseOutsideArea(Entities::NodeVexilOrrivax& boss)
{
    if (boss.OrrivaxRecord().liftStep <= 0) return;
    Entities::AreaTriggerAll* area = boss.areaOutsideMap.Get();
    if (!area) {
        // Run after every action: said once, the rest of the battle is played without it.
        if (!boss.outsideAreaMissingWarned) {
            boss.outsideAreaMissingWarned = true;
            Brasswick::Engine::Log::Warning("[TaskOrrivaxUpdateBattlefield] scene " + boss.SceneName() +
                                            ": areaOutsideMap is not set; the cells outside the map stay walkable");
        }
        return;
    }
    for (Grids::GridNode* cell : area->GetGridNodes()) {
        if (cell) Apply(std::make_shared<Blackbox::GameEffects::GameEffectGridNodeWalkable>(cell, false, false));
    }
    // Done once after the loop, so the pending graph changes of all cells are worked through
    // together.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

} // namespace Cindral::Dungeon::Battle::Tasks
