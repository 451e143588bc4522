#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {
class AnimatorController;
}

namespace Cindral::Dungeon::Entities {

// Names the animation controller a model's hologram preview plays instead of the model's
// own. Content field: "animatorController" (a name under content/animations/).
class NodeRendererAnimatorHologram : public Brasswick::Engine::Component {
public:
    std::shared_ptr<const Brasswick::Engine::AnimatorController> animatorController;

    // Null when none is set.
    std::shared_ptr<const Brasswick::Engine::AnimatorController> GetRuntimeAnimator() const { return animatorController; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Entities
