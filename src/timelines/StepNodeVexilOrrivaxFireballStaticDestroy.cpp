/*
 * Sets off the explosion of a static fireball through its model, both looked up when the step
 * starts; if either is missing, an error is logged instead.
 */
#include "timelines/StepNodeVexilOrrivaxFireballStaticDestroy.h"

#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilOrrivaxFireballStaticDestroy::StepNodeVexilOrrivaxFireballStaticDestroy(
    Entities::NodeVexilOrrivaxFireballStatic* node)
    : node(node)
{
    SetInstant();
}

void StepNodeVexilOrrivaxFireballStaticDestroy::Start()
{
    Entities::NodeVexilOrrivaxFireballStatic* fireball = node.Get();
    Entities::NodeVexilOrrivaxFireballStaticModel* model = fireball ? fireball->GetModel() : nullptr;
    if (!model) {
        // The text separates the two causes: a null fireball gives "is gone", while a live one
        // whose GetModel returned null gives "has no model".
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilOrrivaxFireballStaticDestroy: the static fireball") +
                                      (fireball ? " has no model" : " is gone") + "; no explosion plays");
        return;
    }
    model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
