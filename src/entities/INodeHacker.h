/*
 * Puts together what collecting tactical points needs: a researcher for targets, a maximum radius,
 * a check before collecting, the collecting itself with an amount, and a resettable count that can
 * be held against the cap per turn.
 */
#pragma once

#include "entities/INodeSkillable.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class ITargetResearcher;
}

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// An entity that collects tactical points from others.
class INodeHacker : public virtual INodeSkillable {
public:
    virtual std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const = 0;
    virtual float GetRadiusMax() const = 0;
    // Units return themselves.
    virtual INodeControllable* GetINodeControllable() = 0;
    virtual bool CanCollect() const = 0;
    virtual void Collect(int nb) = 0;
    virtual int GetNbCollect() const = 0;
    virtual void ResetCollect() = 0;
    virtual int GetMaxCollectPerTurn() const = 0;
};

} // namespace Cindral::Dungeon::Entities
