#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// Marks the parent of a battle room's walls. When it wakes, every mesh holder under it (its own
// object and inactive ones included) that has a mesh renderer and a mesh gets a RoomWallObject,
// which fades the wall when it hides the view. No scene fields.
class RoomWalls : public Brasswick::Engine::Component {
protected:
    void Awake() override;
};

} // namespace Cindral::Dungeon::Exploration
