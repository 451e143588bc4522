#include "timelines/StepNodeVexilPropsDisable.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilPropsDisable::StepNodeVexilPropsDisable(Entities::NodeVexilProps* node) : StepUnitNoted("StepNodeVexilPropsDisable", node), node(node), live(node) {}

void StepNodeVexilPropsDisable::Start()
{
    StepUnitNoted::Start();
    Entities::NodeVexilProps* prop = live.Get();
    Entities::NodeVexilPropsModel* model = prop ? prop->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilPropsDisable: the decoration") + (prop ? " has no model" : " is gone") +
                                      "; it is not shown switched off");
        return;
    }
    model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
