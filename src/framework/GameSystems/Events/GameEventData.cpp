/*
 * Stores a subscription's guards and tests them; within one kind every guard must hold, and a kind
 * that was never added passes.
 */
#include "framework/GameSystems/Events/GameEventData.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"

namespace Brasswick::GameSystems::Events {

GameEventData& GameEventData::AddGameContextConstraint(Contexts::IGameContext* context)
{
    if (!context) return *this;
    if (!gameContextConstraints) gameContextConstraints.emplace();
    gameContextConstraints->push_back(context->GetScriptableObject());
    return *this;
}

GameEventData& GameEventData::AddFunctionConstraint(std::function<bool()> function)
{
    // Calling an empty std::function throws std::bad_function_call, so one is never stored here.
    if (!function) return *this;
    if (!functionConstraints) functionConstraints.emplace();
    functionConstraints->push_back(std::move(function));
    return *this;
}

bool GameEventData::IsGameContextsValid() const
{
    // Tests the layer that is on top now, not the one on top when the guard was added.
    return !gameContextConstraints || Contexts::GameContextSystem::HasContexts(*gameContextConstraints, -1);
}

bool GameEventData::IsFunctionsValid() const
{
    if (!functionConstraints) return true;
    for (const auto& function : *functionConstraints) {
        if (!function()) return false;
    }
    return true;
}

} // namespace Brasswick::GameSystems::Events
