/*
 * Puts the sniper on watch in the state first, then queues the turn, the stance and the hold in
 * that order.
 */
#include "actions/ActionNodeVexilSorvethOverwatchActive.h"

#include "blackbox/StepWait.h"
#include "entities/NodeVexilSorveth.h"
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchActive.h"
#include "platform/tweens/Ease.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilSorvethOverwatchActive::ManageGameEffects()
{
    if (!item) return;
    // The vector keeps its length: a point at (5, 0, 2) watched from (1, 0, 2) gives (4, 0, 0). It
    // uses the position at the time this runs.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilSorvethOverwatchActive>(item, watchedPoint - item->GetPosition()));
}

void ActionNodeVexilSorvethOverwatchActive::ManageSteps()
{
    if (!item) return;
    // The turn comes before the stance so that the sniper already faces the point when it kneels.
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(item, watchedPoint, TURN_SPEED, Brasswick::Engine::Ease::InSine));
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, Entities::NodeConfig::TRIGGER::Overwatch, true));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(HOLD));
}

} // namespace Cindral::Dungeon::Actions
