/*
 * Plays a generator's destruction by passing the call on to its model. The model is fetched in
 * Start, and a null one ends the step's work with a single error worded for the case found.
 */
#include "timelines/StepNodeGeneratorDestroy.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorDestroy::StepNodeGeneratorDestroy(Entities::NodeGenerator* node) : node(node)
{
    SetInstant();
}

void StepNodeGeneratorDestroy::Start()
{
    Entities::NodeGenerator* live = node.Get();
    Entities::NodeGeneratorModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeGeneratorDestroy: the NodeGenerator") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
