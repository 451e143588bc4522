#pragma once

#include "entities/INodeInteractive.h"
#include "entities/INodeLumivellable.h"

namespace Cindral::Dungeon::Entities {

// A map object that is both an interactive object and seen by the data net has two "active"
// answers of one signature: as an interactive object it acts while awake and not disabled, while
// the data net always sees it. Each base answers for its own contract.
class InteractiveActiveAnswer : public virtual INodeInteractive {
public:
    bool IsActive() const final { return IsInteractiveActive(); }

protected:
    virtual bool IsInteractiveActive() const = 0;
};

class LumivellAlwaysActiveAnswer : public virtual INodeLumivellable {
public:
    bool IsActive() const final { return true; }
};

} // namespace Cindral::Dungeon::Entities
