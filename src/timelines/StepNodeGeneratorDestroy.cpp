#include "timelines/StepNodeGeneratorDestroy.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorDestroy::StepNodeGeneratorDestroy(Entities::NodeGenerator* node)
    : StepUnitNoted("StepNodeGeneratorDestroy", node),
      node(node)
{}

void StepNodeGeneratorDestroy::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeGeneratorModel* model = node ? node->GetModel() : nullptr) model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
