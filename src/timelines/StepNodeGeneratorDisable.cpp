#include "timelines/StepNodeGeneratorDisable.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorDisable::StepNodeGeneratorDisable(Entities::NodeGenerator* node)
    : StepUnitNoted("StepNodeGeneratorDisable", node),
      node(node)
{}

void StepNodeGeneratorDisable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeGeneratorModel* model = node ? node->GetModel() : nullptr) model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
