/*
 * Registers the listed event assets as the instances of their types, the first time Initialize
 * runs on the registry.
 */
#include "framework/GameSystems/Events/GameEventSystem.h"

#include "framework/GameSystems/IScriptableObjectSingleton.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

namespace Brasswick::GameSystems::Events {

void GameEventSystem::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("availableEvents", availableEvents);
}

void GameEventSystem::Load()
{
    if (!instance) {
        Engine::Log::Error("[GameEventSystem] Load: no event registry is set up");
        return;
    }
    instance->Initialize();
}

void GameEventSystem::Initialize()
{
    if (initialized) return;
    // GameEvent::Instance calls Load every time, so later calls must end at the test above; set
    // before the loop, it also stops a nested call.
    initialized = true;
    for (const auto& asset : availableEvents) {
        if (auto* singleton = dynamic_cast<IScriptableObjectSingleton*>(asset.get())) singleton->SetInstance(asset.get());
    }
}

} // namespace Brasswick::GameSystems::Events
