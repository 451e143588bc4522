/*
 * Registers the save code's scene components by name and reports whether every registration
 * succeeded.
 */
#include "saves/SavesContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "saves/ConfigLibrary.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/UniqueId.h"
#include "saves/UniqueObjectManager.h"

namespace Cindral::Saves {

bool SavesContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    bool ok = true;
    // Register stands left of && so that it runs even after an earlier failure; the other way
    // round, one failure would skip the rest.
    ok = components.Register<UniqueId>("UniqueId") && ok;
    ok = components.Register<UniqueObjectManager>("UniqueObjectManager") && ok;
    ok = components.Register<SaveDataBaseObject>("SaveDataBaseObject") && ok;
    ok = components.Register<Brasswick::Libraries::ConfigLibrary>("ConfigLibrary") && ok;
    return ok;
}

} // namespace Cindral::Saves
