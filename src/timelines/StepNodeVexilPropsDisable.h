#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Gives an enemy prop its disabled look. Here: it notes the unit; done at once.
class StepNodeVexilPropsDisable : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsDisable(Entities::NodeVexilProps* node);
    Entities::NodeVexilProps* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilProps* node;
    // The decoration while it lives.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> live;
};

} // namespace Cindral::Dungeon::Timelines
