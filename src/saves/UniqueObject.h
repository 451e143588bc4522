#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

namespace Cindral::Saves {

// Base of save-stable data objects: compared by GUID; clones keep it.
class UniqueObject : public Brasswick::Engine::Serializable {
public:
    // Created on first use when empty.
    const Brasswick::Engine::Guid& GetGuid()
    {
        if (guid.IsEmpty()) guid = Brasswick::Engine::Guid::New();
        return guid;
    }
    void SetGuid(const Brasswick::Engine::Guid& value) { guid = value; }
    bool Equals(const UniqueObject& other) const { return this == &other || guid == other.guid; }

protected:
    Brasswick::Engine::Guid guid;
};

} // namespace Cindral::Saves
