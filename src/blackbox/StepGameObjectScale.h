#pragma once

#include "blackbox/StepGameObject.h"
#include "platform/tweens/Ease.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Blackbox::Steps {

// Starts a tween of the object's scale when it starts and is done at once; the tween goes on
// for its duration (and dies with the object).
class StepGameObjectScale : public StepGameObject {
public:
    StepGameObjectScale(Brasswick::Engine::GameObject* gameObject, glm::vec3 scale, float duration,
                        Brasswick::Engine::Ease ease);

protected:
    void Start() override;

private:
    glm::vec3 scale;
    float duration;
    Brasswick::Engine::Ease ease;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
