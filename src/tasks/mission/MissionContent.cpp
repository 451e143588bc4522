#include "tasks/mission/MissionContent.h"

#include "blackbox/BlackboxManager.h"
#include "grid/GridManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "tasks/mission/BlackboxMissionHooks.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/Cinematic.h"

namespace Cindral::Dungeon::Mission {

bool MissionContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    BlackboxMissionHooks::Install();
    // The mission's music and ambience registry, and the cinematic a mission names.
    bool ok = components.Register<Brasswick::Sound::SoundLibrary>("SoundLibrary");
    ok = components.Register<Battle::TurnManager>("TurnManager") && ok;
    ok = components.Register<Grids::GridManager>("GridManager") && ok;
    // The mission scene's task engine.
    ok = components.Register<Blackbox::BlackboxManager>("BlackboxManager") && ok;
    return components.Register<Interactive::Cinematic>("Cinematic") && ok;
}

} // namespace Cindral::Dungeon::Mission
