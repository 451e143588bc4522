#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}

namespace Cindral::Dungeon::Timelines {

// A swarm member leaves the construct that laid it: after its delay it moves in the world from
// where it stands to its destination (its slot in the new swarm). Done when it arrives, or at
// once once the member is gone.
class StepNodeMitesExitCrawlith : public Blackbox::Steps::Step {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    StepNodeMitesExitCrawlith(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                              glm::vec3 destination, float delay);
    ~StepNodeMitesExitCrawlith() override;

    glm::vec3 GetDestination() const { return destination; }
    float GetDelay() const { return delay; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    glm::vec3 destination;
    float delay;
    std::shared_ptr<Brasswick::Engine::Tween> move;
    bool arrived = false;
};

} // namespace Cindral::Dungeon::Timelines
