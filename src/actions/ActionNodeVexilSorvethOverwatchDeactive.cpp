/*
 * Takes the sniper off overwatch: an effect updates the record, while the steps play the stand-up
 * sound and reset the animation. Both do nothing without a sniper.
 */
#include "actions/ActionNodeVexilSorvethOverwatchDeactive.h"

#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/NodeVexilSorveth.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchDeactive.h"
#include "timelines/StepINodeAnimateParameter.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilSorvethOverwatchDeactive::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilSorvethOverwatchDeactive>(item));
}

void ActionNodeVexilSorvethOverwatchDeactive::ManageSteps()
{
    if (!item) return;
    // The sound is attached to the sniper's game object and queued ahead of the parameter change,
    // so it starts with the rise.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(STAND_UP, item->GetGameObject()));
    AppendStep(std::make_shared<Timelines::StepINodeAnimateParameter>(item, OVERWATCH_VALUE, 0.0f));
}

} // namespace Cindral::Dungeon::Actions
