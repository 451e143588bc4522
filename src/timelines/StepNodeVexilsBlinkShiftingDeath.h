#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class Node;
class INode;
class NodeRendererMaterialVexil;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Tweens the blink-shift value of enemy material parts to 0 over the time (the body dissolves);
// done at once, the tween runs on. Built from a unit, the parts are the enemy material parts of
// every kind that its renderer has when the step is made: a part added or replaced later is not
// used. No part left to dissolve: one warning, nothing done.
class StepNodeVexilsBlinkShiftingDeath : public Blackbox::Steps::Step {
public:
    StepNodeVexilsBlinkShiftingDeath(Entities::INode* node, float seconds);
    // One enemy material part.
    StepNodeVexilsBlinkShiftingDeath(Entities::NodeRendererMaterialVexil* renderer, float seconds);
    // One model object alone (a swarm member): the enemy material parts found below it.
    StepNodeVexilsBlinkShiftingDeath(Brasswick::Engine::GameObject* model, float seconds);

    Entities::Node* GetNode() const { return node.Get(); }
    float GetSeconds() const { return seconds; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    // The parts taken at construction (the unit's or the one given).
    std::vector<Brasswick::Engine::ObjectRef<Entities::NodeRendererMaterialVexil>> renderers;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> model;
    float seconds;
};

} // namespace Cindral::Dungeon::Timelines
