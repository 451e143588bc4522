/*
 * Holds the context and its slot until Start, which passes both to GameContextSystem.
 */
#include "blackbox/StepGameContext.h"

#include "blackbox/StepWarnings.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameContext::StepGameContext(Brasswick::GameSystems::Contexts::IGameContext* gameContext,
           Brasswick::GameSystems::Contexts::GameContextIndex index)
    : gameContext(gameContext), index(index)
{
}

void StepGameContext::Start()
{
    // A null context is reported and SetContext is not reached, so this step leaves the slot as it
    // was.
    if (!gameContext) {
        StepWarnings::Missing(*this, "context");
        return;
    }
    Brasswick::GameSystems::Contexts::GameContextSystem::SetContext(gameContext, index);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
