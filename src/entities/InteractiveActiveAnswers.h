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

// A map object the data net always shows in full: in both ranges and seen by both, whatever is
// set.
class LumivellAlwaysSeenAnswer : public LumivellAlwaysActiveAnswer {
public:
    bool GetInMainLumivellRange() const final { return true; }
    void SetInMainLumivellRange(bool /*value*/) final {}
    bool GetInWeakLumivellRange() const final { return true; }
    void SetInWeakLumivellRange(bool /*value*/) final {}
    bool GetHasBeenInMainLumivell() const final { return true; }
    void SetHasBeenInMainLumivell(bool /*value*/) final {}
    bool GetHasBeenInWeakLumivell() const final { return true; }
    void SetHasBeenInWeakLumivell(bool /*value*/) final {}
};

} // namespace Cindral::Dungeon::Entities
