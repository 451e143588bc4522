/*
 * Gives tactical points to a side, fixing the amount in the constructor so that the effect and the
 * gain step use the same number.
 */
#include "tasks/battle/ActionNodePlayerTacticalPointGain.h"

#include "entities/INodePlayerExtensions.h"
#include "entities/NodePlayer.h"
#include "gameeffects/GameEffectNodePlayerTacticalPointAdd.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "timelines/StepUICognitionPointsGain.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

namespace {

// The player's side is limited to the room left in its gauge: 3 points with room for 2 give 2, and
// with a room of -1 give 0. Other sides get the points unchanged.
int GainOf(Entities::NodePlayer* side, int points)
{
    if (!Entities::INodePlayerExtensions::IsCindral(side)) return points;
    // A gauge that shrank under the side's points has no room: 0 wins over a negative room.
    return std::max(0, std::min(points, Config::SearchNodePlayerConstraints::GetEmptyCognition()));
}

} // namespace

// The room is measured here, before the effect adds points; measuring it again afterwards could
// give the step a smaller number.
ActionNodePlayerTacticalPointGain::ActionNodePlayerTacticalPointGain(Entities::NodePlayer* side, int points)
    : ActionItem(side), gain(GainOf(side, points))
{
}

void ActionNodePlayerTacticalPointGain::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerTacticalPointAdd>(item, gain));
}

void ActionNodePlayerTacticalPointGain::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsGain>(item, gain));
}

} // namespace Cindral::Dungeon::Battle::Actions
