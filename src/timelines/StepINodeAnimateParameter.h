#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Sets a float parameter on every model controller of the unit that has it; done in its first
// frame.
class StepINodeAnimateParameter : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeAnimateParameter(Entities::INode* node, std::string parameter, float value);

    Entities::Node* GetNode() const { return item.Get(); }
    const std::string& GetParameter() const { return parameter; }
    float GetValue() const { return value; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string parameter;
    float value;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
