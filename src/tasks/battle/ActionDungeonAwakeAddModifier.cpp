/*
 * Hands a modifier and its level to a game effect, and refreshes the gauge's slots on screen.
 */
#include "tasks/battle/ActionDungeonAwakeAddModifier.h"

#include "gameeffects/GameEffectDungeonAwakeAddModifier.h"
#include "tasks/exploration/DungeonModifier.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionDungeonAwakeAddModifier::ActionDungeonAwakeAddModifier(std::shared_ptr<Exploration::DungeonModifier> modifier, int level)
    : ActionItem(std::move(modifier)), level(level)
{
}

ActionDungeonAwakeAddModifier::~ActionDungeonAwakeAddModifier() = default;

void ActionDungeonAwakeAddModifier::ManageGameEffects()
{
    // The int is cast with no range check, so the caller must pass a valid AWAKE_LEVEL value.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonAwakeAddModifier>(
        item, static_cast<Exploration::AWAKE_LEVEL>(level)));
}

void ActionDungeonAwakeAddModifier::ManageSteps()
{
    // Queued whether or not the effect added anything.
    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeSlotsRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Actions
