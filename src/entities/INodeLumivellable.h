/*
 * Records how an entity stands to the main and the weak data-net range, with one flag for being
 * inside now and one for having been inside. IsScanned reads the main has-been flag, so present
 * coverage is not required.
 */
#pragma once

#include "entities/INode.h"
#include "entities/INodePlayer.h"

namespace Cindral::Dungeon::Entities {

// An entity the data-net overlay sees.
class INodeLumivellable : public virtual INode, public virtual INodePlayer {
public:
    virtual bool GetInMainLumivellRange() const = 0;
    virtual void SetInMainLumivellRange(bool value) = 0;
    virtual bool GetInWeakLumivellRange() const = 0;
    virtual void SetInWeakLumivellRange(bool value) = 0;
    virtual bool GetHasBeenInMainLumivell() const = 0;
    virtual void SetHasBeenInMainLumivell(bool value) = 0;
    virtual bool GetHasBeenInWeakLumivell() const = 0;
    virtual void SetHasBeenInWeakLumivell(bool value) = 0;
    virtual bool IsActive() const = 0;
};

} // namespace Cindral::Dungeon::Entities
