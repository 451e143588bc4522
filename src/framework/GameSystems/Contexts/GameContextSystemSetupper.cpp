#include "framework/GameSystems/Contexts/GameContextSystemSetupper.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Brasswick::GameSystems::Contexts {

void GameContextSystemSetupper::Awake()
{
    if (system) system->SetupInstance();
}

} // namespace Brasswick::GameSystems::Contexts
