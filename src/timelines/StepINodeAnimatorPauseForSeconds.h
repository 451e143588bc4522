#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class Animator;
}
namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Holds every model animator of the unit still for some seconds: their speed is 0 from the
// start, and back to 1 at the end.
class StepINodeAnimatorPauseForSeconds : public Blackbox::Steps::Step {
public:
    StepINodeAnimatorPauseForSeconds(Entities::INode* node, float seconds);

    Entities::Node* GetNode() const { return node.Get(); }
    float GetSeconds() const { return seconds; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    void SetSpeeds(float speed);

    Brasswick::Engine::ObjectRef<Entities::Node> node;
    float seconds;
    float elapsed = 0.0f;
};

} // namespace Cindral::Dungeon::Timelines
