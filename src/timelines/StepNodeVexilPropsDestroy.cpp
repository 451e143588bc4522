#include "timelines/StepNodeVexilPropsDestroy.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDestroy::StepNodeVexilPropsDestroy(Entities::NodeVexilProps* node)
    : StepUnitNoted("StepNodeVexilPropsDestroy", node),
      node(node), live(node)
{}

void StepNodeVexilPropsDestroy::Start()
{
    StepUnitNoted::Start();
    Entities::NodeVexilProps* prop = live.Get();
    Entities::NodeVexilPropsModel* model = prop ? prop->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilPropsDestroy: the decoration") + (prop ? " has no model" : " is gone") +
                                      "; it is not shown breaking");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
