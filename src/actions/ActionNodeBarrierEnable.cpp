/*
 * Pairs one effect, which turns the barrier on in the game state, with one step that brings its
 * model in line when the queued steps play.
 */
#include "actions/ActionNodeBarrierEnable.h"

#include "gameeffects/GameEffectNodeBarrierEnable.h"
#include "timelines/StepNodeBarrierEnable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierEnable::ActionNodeBarrierEnable(Entities::NodeBarrier* item) : ActionItem(item) {}

void ActionNodeBarrierEnable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierEnable>(item));
}

void ActionNodeBarrierEnable::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepNodeBarrierEnable>(item));
}

} // namespace Cindral::Dungeon::Actions
