#include "timelines/StepUIResourceNoctrineAdd.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/Transform.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepUIResourceNoctrineAdd::StepUIResourceNoctrineAdd(int value, glm::vec3 viewportPosition, bool showVfx)
    : value(value), viewportPosition(viewportPosition), showVfx(showVfx)
{
    SetInstant();
}

StepUIResourceNoctrineAdd::StepUIResourceNoctrineAdd(int value, Brasswick::Engine::Transform* transform, bool showVfx)
    : value(value), transform(transform), showVfx(showVfx)
{
    SetInstant();
}

void StepUIResourceNoctrineAdd::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIResourceNoctrineAdd " + std::to_string(value) + (showVfx ? " vfx" : " novfx"));
}

} // namespace Cindral::Dungeon::Timelines
