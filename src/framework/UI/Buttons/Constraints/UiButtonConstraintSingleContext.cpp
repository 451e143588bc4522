/*
 * Keeps the watched context as a pointer plus a flag telling whether it has been settled, either
 * by the first GetGameContext or by SetGameContext.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintSingleContext.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/content/ContentAsset.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

using GameSystems::Contexts::GameContextSystem;
using GameSystems::Contexts::IGameContext;

GameSystems::Contexts::IGameContext* UiButtonConstraintSingleContext::GetGameContext()
{
    if (!gameContextResolved) {
        // A separate flag lets null count as a settled result, so the cast is not repeated.
        gameContextResolved = true;
        gameContext = dynamic_cast<IGameContext*>(context.get());
    }
    return gameContext;
}

void UiButtonConstraintSingleContext::SetGameContext(IGameContext* value)
{
    gameContext = value;
    // Set even for null, which keeps GetGameContext from falling back to the authored asset.
    gameContextResolved = true;
    RefreshButtonState();
}

bool UiButtonConstraintSingleContext::ContextPresent()
{
    IGameContext* watched = GetGameContext();
    return watched && GameContextSystem::HasContext(watched, -1);
}

void UiButtonConstraintSingleContext::LoadFields(const Engine::FieldReader& fields)
{
    context = fields.GetAsset("context");
    if (context && !dynamic_cast<IGameContext*>(context.get())) fields.Fail("context", "is not a context");
    // Drops any earlier result, including one from SetGameContext, so the next use casts the asset
    // just read.
    gameContextResolved = false;
}

} // namespace Brasswick::UI
