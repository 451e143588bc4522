#pragma once

#include "blackbox/Step.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Raises an animation event on a unit's node when it starts (latched there until a wait takes
// it, and passed to the node's listeners); done at once. A node gone by then is left alone.
class StepNodeTriggerEvent : public Blackbox::Steps::Step {
public:
    StepNodeTriggerEvent(Entities::INode* node, Entities::NodeConfig::EVENT eventName);

    Entities::Node* GetNode() const { return node.Get(); }
    Entities::NodeConfig::EVENT GetEventName() const { return eventName; }
    std::string ToString() const override;

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    Entities::NodeConfig::EVENT eventName;
};

} // namespace Cindral::Dungeon::Timelines
