#include "blackbox/StepGameContextRemoveLayer.h"

#include "blackbox/StepWarnings.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameContextRemoveLayer::StepGameContextRemoveLayer(Brasswick::GameSystems::Contexts::IGameContext* gameContext)
    : gameContext(gameContext)
{
}

void StepGameContextRemoveLayer::Start()
{
    // Without a context the system would pop whatever layer is on top.
    if (!gameContext) {
        StepWarnings::Missing(*this, "context");
        return;
    }
    Brasswick::GameSystems::Contexts::GameContextSystem::RemoveLayer(gameContext, true);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
