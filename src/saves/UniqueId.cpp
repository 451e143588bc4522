/*
 * Looks up an object's GUID, taking the override first so that an overridden id never needs a
 * manager.
 */
#include "saves/UniqueId.h"

#include "platform/scene/GameObject.h"
#include "saves/UniqueObjectManager.h"

namespace Cindral::Saves {

Saves::UniqueObjectManager* UniqueId::UniqueObjectManager()
{
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!uniqueObjectManager && GetGameObject()) {
        uniqueObjectManager = GetGameObject()->GetComponentInParent<Saves::UniqueObjectManager>(true);
    }
    return uniqueObjectManager.Get();
}

Brasswick::Engine::Guid UniqueId::GetGuid()
{
    if (IsOverridden()) return overridedGuid;
    Saves::UniqueObjectManager* manager = UniqueObjectManager();
    if (!manager) return {};
    return manager->GetGuid(GetGameObject());
}

} // namespace Cindral::Saves
