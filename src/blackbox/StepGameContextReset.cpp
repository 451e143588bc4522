/*
 * Resets the whole context system through one static call at start, keeping no state of its own.
 */
#include "blackbox/StepGameContextReset.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepGameContextReset::Start()
{
    Brasswick::GameSystems::Contexts::GameContextSystem::ResetContexts(true);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
