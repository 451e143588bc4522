#pragma once

#include "platform/util/Guid.h"

namespace Cindral::Saves {

// Anything with an identity that survives saving and loading. The empty GUID means "no
// identity yet". Not const: a data object creates its GUID on first request.
class IObjectUnique {
public:
    virtual ~IObjectUnique() = default;
    virtual Brasswick::Engine::Guid GetGuid() = 0;
};

} // namespace Cindral::Saves
