#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Saves {

// A saved record. Inject is called on the loaded record, with the record in use as `old`,
// before the loaded one replaces it: the new record takes over the old one's run-time links.
class ISavedInjectable : public Brasswick::Engine::Serializable {
public:
    virtual void Inject(ISavedInjectable* old, ISavedInjectable* loaded) = 0;
};

} // namespace Cindral::Saves
