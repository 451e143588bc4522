#pragma once

#include "entities/INodePlayer.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// An entity holding tactical points that others collect.
class INodeTacticalPointCollectable : public virtual INodePlayer {
public:
    virtual bool GetActive() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual void Reset() = 0;
    virtual bool CanBeCollected() const = 0;
    // Never below 0.
    virtual void Collect(int nb) = 0;
    // Never above the maximum.
    virtual void Refill(int nb) = 0;
    virtual int GetTacticalPoint() const = 0;
    virtual int GetTacticalPointMax() const = 0;
    virtual std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const = 0;
    virtual bool IsProps() const = 0;
    virtual float GetVfxCollectSizeMultiplier() const = 0;
};

} // namespace Cindral::Dungeon::Entities
