#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Moves the object along straight segments through the points at a speed, and holds its
// sub-lane until the move has ended. An empty path moves nothing and is done at once. A speed
// of 0 or less, or one that is not a number, cannot time the move: it is an error, the object
// goes straight to the last point and the step is done.
class StepGameObjectTranslate : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> {
public:
    // The look-at flag is what callers pass; the move does not turn the object.
    StepGameObjectTranslate(Brasswick::Engine::GameObject* gameObject, std::vector<glm::vec3> path, float speed,
                            bool lookAt, Brasswick::Engine::Ease ease);

    // The object, or null once it is gone; the waypoints, speed and ease it moves with.
    Brasswick::Engine::GameObject* GetObject() const { return item.Get(); }
    const std::vector<glm::vec3>& GetPath() const { return path; }
    float GetSpeed() const { return speed; }
    Brasswick::Engine::Ease GetEase() const { return ease; }
    // Waypoints reached so far.
    std::int32_t GetIndex() const { return progress->index; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    // Shared with the tween's callbacks, which may outlive the step.
    struct Progress {
        bool moveInProgress = false;
        std::int32_t index = 0;
    };

    std::vector<glm::vec3> path;
    float speed;
    Brasswick::Engine::Ease ease;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
};

} // namespace Cindral::Dungeon::Blackbox::Steps
