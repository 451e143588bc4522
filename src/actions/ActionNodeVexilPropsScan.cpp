/*
 * Scans a prop through one state effect and one visual step, both held back by the same test so
 * that the record and the screen agree.
 */
#include "actions/ActionNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "gameeffects/GameEffectNodeVexilPropsScan.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepNodeVexilPropsScan.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilPropsScan::ManageGameEffects()
{
    // The null test must come first, since the data is read through item. The error is logged here
    // only, and ManageSteps leaves silently.
    if (!item || !item->GetNodeVexilPropsData()) {
        Brasswick::Engine::Log::Error("ActionNodeVexilPropsScan: " + Config::NodeName::Of(item) + " has no prop data; nothing changed");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilPropsScan>(item));
}

void ActionNodeVexilPropsScan::ManageSteps()
{
    if (!item || !item->GetNodeVexilPropsData()) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilPropsScan>(item));
}

} // namespace Cindral::Dungeon::Actions
