/*
 * Applies the drop as a game effect and queues the slot refresh and the falling sound to go with
 * it.
 */
#include "tasks/battle/ActionDungeonAwakeDecrease.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "gameeffects/GameEffectDungeonAwakeDecrease.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionDungeonAwakeDecrease::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonAwakeDecrease>(nb));
}

void ActionDungeonAwakeDecrease::ManageSteps()
{
    // Both steps are queued for any nb, including when the gauge was already at 0.
    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeSlotsRefresh>());
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(
        "event:/SFX/AWAKENING_Gauge/M_DungeonAwakeningGauge_DOWN"));
}

} // namespace Cindral::Dungeon::Battle::Actions
