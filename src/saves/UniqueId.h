#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/IObjectUnique.h"

namespace Cindral::Saves {

class UniqueObjectManager;

// The save-stable identity of a scene object: an overriding GUID given at run time (a saved
// entity spawned again keeps its saved identity), else the GUID its scene's
// UniqueObjectManager maps it under.
class UniqueId : public Brasswick::Engine::Component, public IObjectUnique {
public:
    // The cached manager, else the first one on this object or an ancestor (inactive ones
    // count), cached; null when there is none.
    Saves::UniqueObjectManager* UniqueObjectManager();

    void OverrideGuid(const Brasswick::Engine::Guid& guid) { overridedGuid = guid; }
    bool IsOverridden() const { return !overridedGuid.IsEmpty(); }

    // The override when set; else empty without a manager; else the manager's GUID for this
    // object.
    Brasswick::Engine::Guid GetGuid() override;

private:
    Brasswick::Engine::ObjectRef<Saves::UniqueObjectManager> uniqueObjectManager;
    Brasswick::Engine::Guid overridedGuid;
};

} // namespace Cindral::Saves
