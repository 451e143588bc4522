/*
 * Forwards a switch-off to the decoration's model, which is looked up at the start of the step
 * rather than when the step is built.
 */
#include "timelines/StepNodeVexilPropsDisable.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDisable::StepNodeVexilPropsDisable(Entities::NodeVexilProps* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilPropsDisable::Start()
{
    Entities::NodeVexilProps* live = node.Get();
    // A decoration that is gone yields a null model too, so the single check below covers both
    // failures.
    Entities::NodeVexilPropsModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilPropsDisable: the NodeVexilProps") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
