#include "tasks/mission/MissionContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "tasks/mission/BlackboxMissionHooks.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Mission {

bool MissionContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    BlackboxMissionHooks::Install();
    // The mission's music and ambience registry.
    return components.Register<Brasswick::Sound::SoundLibrary>("SoundLibrary");
}

} // namespace Cindral::Dungeon::Mission
