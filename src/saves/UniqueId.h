#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Guid.h"

namespace Cindral::Saves {

// The save-stable identity of a scene object. The identity manager that hands out GUIDs comes
// with the save work; here the GUID is the overriding one, or empty.
class UniqueId : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::Guid GetGuid() const { return overrideGuid; }
    void SetOverrideGuid(const Brasswick::Engine::Guid& guid) { overrideGuid = guid; }

private:
    Brasswick::Engine::Guid overrideGuid;
};

} // namespace Cindral::Saves
