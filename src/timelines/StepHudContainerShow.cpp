#include "timelines/StepHudContainerShow.h"

#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepHudContainerShow::StepHudContainerShow(Brasswick::Engine::GameObject* container)
    : StepNoted("StepHudContainerShow " + (container ? container->Name() : std::string("(none)")))
{
}

} // namespace Cindral::Dungeon::Timelines
