/*
 * Publishes a scene's context system: LoadFields fills the reference, then Awake makes it current,
 * or leaves the current one alone when the reference is null.
 */
#include "framework/GameSystems/Contexts/GameContextSystemSetupper.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::GameSystems::Contexts {

void GameContextSystemSetupper::LoadFields(const Engine::FieldReader& fields)
{
    system = fields.GetAsset<GameContextSystem>("system");
}

void GameContextSystemSetupper::Awake()
{
    if (system) system->SetupInstance();
}

} // namespace Brasswick::GameSystems::Contexts
