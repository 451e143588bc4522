#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Sets a float parameter on every model animator of the unit that has it; done at once.
class StepINodeAnimateParameter : public Blackbox::Steps::Step {
public:
    StepINodeAnimateParameter(Entities::INode* node, std::string parameter, float value);

    Entities::Node* GetNode() const { return node.Get(); }
    const std::string& GetParameter() const { return parameter; }
    float GetValue() const { return value; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string parameter;
    float value;
};

} // namespace Cindral::Dungeon::Timelines
