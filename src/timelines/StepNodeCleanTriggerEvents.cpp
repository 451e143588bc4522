/*
 * Clears a unit's recorded trigger events in Start; Update then finishes the step, either directly
 * or, for a vanished unit, when the missing-subject reporter says it is done.
 */
#include "timelines/StepNodeCleanTriggerEvents.h"

#include "entities/Node.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepNodeCleanTriggerEvents::StepNodeCleanTriggerEvents(Entities::Node* node)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node))
{
}

void StepNodeCleanTriggerEvents::Start()
{
    if (Entities::Node* node = item.Get()) {
        node->CleanTriggerEvents();
    } else {
        missing.Report(*this, "unit");
    }
}

bool StepNodeCleanTriggerEvents::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
