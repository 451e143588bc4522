#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Battle::Actions {

// The side gains hub currency found in the mission, at once; the counter plays the gain later,
// from a viewport position or from a scene transform (turned into a viewport position when the
// step plays).
class ActionNodePlayerResourceNoctrineAdd : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerResourceNoctrineAdd(Entities::NodePlayer* side, int value, glm::vec3 viewportPosition, bool showVfx)
        : ActionItem(side), value(value), viewportPosition(viewportPosition), showVfx(showVfx)
    {
    }
    ActionNodePlayerResourceNoctrineAdd(Entities::NodePlayer* side, int value, Brasswick::Engine::Transform* transform,
                                        bool showVfx)
        : ActionItem(side), value(value), transform(transform), showVfx(showVfx)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    int value;
    glm::vec3 viewportPosition{0.0f};
    Brasswick::Engine::Transform* transform = nullptr;
    bool showVfx;
};

} // namespace Cindral::Dungeon::Battle::Actions
