#include "timelines/StepNodeGeneratorEnable.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorEnable::StepNodeGeneratorEnable(Entities::NodeGenerator* node)
    : StepUnitNoted("StepNodeGeneratorEnable", node),
      node(node)
{}

void StepNodeGeneratorEnable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeGeneratorModel* model = node ? node->GetModel() : nullptr) model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
