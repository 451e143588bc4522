#include "timelines/StepNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsScan::StepNodeVexilPropsScan(Entities::NodeVexilProps* node)
    : StepUnitNoted("StepNodeVexilPropsScan", node),
      node(node), live(node)
{}

void StepNodeVexilPropsScan::Start()
{
    StepUnitNoted::Start();
    Entities::NodeVexilProps* prop = live.Get();
    if (Entities::NodeVexilPropsModel* model = prop ? prop->GetModel() : nullptr) model->Scan();
}

} // namespace Cindral::Dungeon::Timelines
