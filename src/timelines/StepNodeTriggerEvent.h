#pragma once

#include "blackbox/StepItem.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Raises an animation event on a unit's node when it starts (flagged there until a wait takes
// it, and passed to the node's listeners); done in its first frame.
class StepNodeTriggerEvent : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepNodeTriggerEvent(Entities::INode* node, Entities::NodeConfig::EVENT eventName);

    Entities::Node* GetNode() const { return item.Get(); }
    Entities::NodeConfig::EVENT GetEventName() const { return eventName; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Entities::NodeConfig::EVENT eventName;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
