/*
 * Finds the decoration and then its model when the step starts, and has the model play its own
 * destruction; the step itself animates nothing.
 */
#include "timelines/StepNodeVexilPropsDestroy.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDestroy::StepNodeVexilPropsDestroy(Entities::NodeVexilProps* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilPropsDestroy::Start()
{
    Entities::NodeVexilProps* live = node.Get();
    Entities::NodeVexilPropsModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        // `live` is still known here, so the message can tell a lost decoration from one without a
        // model.
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilPropsDestroy: the NodeVexilProps") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
