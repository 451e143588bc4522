/*
 * Starts the scan effect on the decoration's model. Unlike the disable step, it passes over a
 * missing decoration or model silently, without an error.
 */
#include "timelines/StepNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScan::StepNodeVexilPropsScan(Entities::NodeVexilProps* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilPropsScan::Start()
{
    Entities::NodeVexilProps* live = node.Get();
    Entities::NodeVexilPropsModel* model = live ? live->GetModel() : nullptr;
    if (model) model->Scan();
}

} // namespace Cindral::Dungeon::Timelines
