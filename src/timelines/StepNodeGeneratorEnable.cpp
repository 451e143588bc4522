/*
 * Lights a generator through its model, which is fetched at start and not stored. One null check
 * covers both a destroyed generator and one without a model, and the message tells the two apart.
 */
#include "timelines/StepNodeGeneratorEnable.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorEnable::StepNodeGeneratorEnable(Entities::NodeGenerator* node) : node(node)
{
    SetInstant();
}

void StepNodeGeneratorEnable::Start()
{
    Entities::NodeGenerator* live = node.Get();
    Entities::NodeGeneratorModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeGeneratorEnable: the NodeGenerator") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
