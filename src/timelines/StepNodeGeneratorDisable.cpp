/*
 * Puts out a generator by calling its model. Generator and model are both looked up in Start, so
 * either may vanish beforehand; the error text says whether the generator or only its model was
 * missing.
 */
#include "timelines/StepNodeGeneratorDisable.h"

#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeGeneratorDisable::StepNodeGeneratorDisable(Entities::NodeGenerator* node) : node(node)
{
    SetInstant();
}

void StepNodeGeneratorDisable::Start()
{
    Entities::NodeGenerator* live = node.Get();
    Entities::NodeGeneratorModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeGeneratorDisable: the NodeGenerator") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
