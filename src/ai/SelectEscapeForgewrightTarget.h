#pragma once

#include "ai/SelectTarget.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::AI {

// Flight from the player's commanders: when one stands within `maxRange` of the unit, the plan
// whose destination is farthest from the nearest of them (the first of equals); nothing when
// none is that close. Distances go to the commanders' positions, not their centres.
class SelectEscapeForgewrightTarget : public SelectTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The smallest distance from `point` to one of `commanders`; the largest float without one.
    static float GetMinDistanceToForgewright(const glm::vec3& point,
                                             const std::vector<Entities::INodeControllable*>& commanders);

protected:
    void ChooseTarget() override;

    int maxRange = 5;
};

} // namespace Cindral::Dungeon::AI
