#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class Node;
class INode;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Tweens the blink-shift value of every enemy material part of the unit's renderer to 0 over
// the time (the body dissolves); done at once, the tween runs on. A unit without a renderer or
// without such a part is left alone with one warning.
class StepNodeVexilsBlinkShiftingDeath : public Blackbox::Steps::Step {
public:
    StepNodeVexilsBlinkShiftingDeath(Entities::INode* node, float seconds);
    // One model object alone (a swarm member): the enemy material parts found below it.
    StepNodeVexilsBlinkShiftingDeath(Brasswick::Engine::GameObject* model, float seconds);

    Entities::Node* GetNode() const { return node.Get(); }
    float GetSeconds() const { return seconds; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> model;
    float seconds;
};

} // namespace Cindral::Dungeon::Timelines
