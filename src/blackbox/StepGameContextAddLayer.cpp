/*
 * Works like the step that sets a context, but Start calls AddLayer instead of SetContext.
 */
#include "blackbox/StepGameContextAddLayer.h"

#include "blackbox/StepWarnings.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameContextAddLayer::StepGameContextAddLayer(Brasswick::GameSystems::Contexts::IGameContext* gameContext,
           Brasswick::GameSystems::Contexts::GameContextIndex index)
    : gameContext(gameContext), index(index)
{
}

void StepGameContextAddLayer::Start()
{
    // Checked before the push, so a null context is reported and no layer is added for it.
    if (!gameContext) {
        StepWarnings::Missing(*this, "context");
        return;
    }
    Brasswick::GameSystems::Contexts::GameContextSystem::AddLayer(gameContext, index);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
