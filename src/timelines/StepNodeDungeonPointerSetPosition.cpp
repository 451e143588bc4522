/*
 * Places the map marker at a fixed world position in a single assignment, with no tween. The
 * marker is resolved in Start, so it may be destroyed after the step is built.
 */
#include "timelines/StepNodeDungeonPointerSetPosition.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/NodeDungeonPointer.h"

namespace Cindral::Dungeon::Timelines {

StepNodeDungeonPointerSetPosition::StepNodeDungeonPointerSetPosition(Exploration::NodeDungeonPointer* node,
                                                                     glm::vec3 position)
    : StepItem(Brasswick::Engine::ObjectRef<Exploration::NodeDungeonPointer>(node)), position(position)
{
}

void StepNodeDungeonPointerSetPosition::Start()
{
    if (Exploration::NodeDungeonPointer* pointer = item.Get()) {
        pointer->GetGameObject()->GetTransform().SetPosition(position);
    } else {
        missing.Report(*this, "map marker");
    }
}

bool StepNodeDungeonPointerSetPosition::Update(float)
{
    // A placed marker ends the step at once; a missing one leaves the timing to the reporter.
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
