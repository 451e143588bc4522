/*
 * Registers the singleton assets listed in one global content asset. Load finds that asset by name
 * in the current content and calls Initialize, which hands each listed singleton to its own class
 * once. GameLibrary calls Load on every Instance read, so repeated calls must stay harmless.
 */
#include "framework/Libraries/GameLibrarySystem.h"

#include "framework/GameSystems/IScriptableObjectSingleton.h"
#include "framework/Libraries/GameLibraryConstants.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <string>

namespace Brasswick::Libraries {

void GameLibrarySystem::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("availableLibraries", availableLibraries);
}

void GameLibrarySystem::Load()
{
    const Engine::ContentRegistry* content = Engine::ContentRegistry::Current();
    // Having no current content ends in the same logged error as having no asset of that name.
    const auto system = content ? content->FindByName<GameLibrarySystem>(kGlobalName) : nullptr;
    if (!system) {
        std::string message = "[";
        message += GameLibraryConstants::LOG_TAG;
        message += "] no GameLibrarySystem asset is loaded; no game library is registered";
        Engine::Log::Error(message);
        return;
    }
    system->Initialize();
}

void GameLibrarySystem::Initialize()
{
    if (initialized) return;
    // Set before the loop, so a call that re-enters during SetInstance returns at once instead of
    // registering twice.
    initialized = true;
    for (const auto& asset : availableLibraries) {
        // The cast yields null for an empty entry as well as for an asset that is no singleton, so
        // both are skipped.
        if (auto* singleton = dynamic_cast<GameSystems::IScriptableObjectSingleton*>(asset.get())) {
            singleton->SetInstance(asset.get());
        }
    }
}

} // namespace Brasswick::Libraries
