/*
 * Composes the whole note at construction, so the container's name is read then and null becomes
 * "(none)".
 */
#include "timelines/StepHudContainerHide.h"

#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepHudContainerHide::StepHudContainerHide(Brasswick::Engine::GameObject* container)
    : StepNoted("StepHudContainerHide " + (container ? container->Name() : std::string("(none)")))
{
}

} // namespace Cindral::Dungeon::Timelines
