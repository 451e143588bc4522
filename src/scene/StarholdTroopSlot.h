#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {
class EntityData;
}

namespace Cindral::Scene {

// A troop model standing on the ship's team deck for one troop kind.
class StarholdTroopSlot : public Brasswick::Engine::Component {
public:
    // Shows the slot's model when its troop kind is unlocked.
    void Refresh();
    // Whether tier 1 of the slot's troop kind is unlocked.
    bool IsUnlocked() const;
    // The record of the best unlocked troop of the slot's kind; none while locked.
    std::shared_ptr<Hub::EntityData> GetData() const;
};

} // namespace Cindral::Scene
