#include "timelines/StepNodeCleanTriggerEvents.h"

#include "entities/Node.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepNodeCleanTriggerEvents::StepNodeCleanTriggerEvents(Entities::Node* node)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node))
{
    SetInstant();
}

void StepNodeCleanTriggerEvents::Start()
{
    if (Entities::Node* node = item.Get()) node->CleanTriggerEvents();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
