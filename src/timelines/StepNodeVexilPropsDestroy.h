#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Shows the decoration's model breaking: light and emission out over 1.5 s, the explosion; done
// at once. A decoration or model gone by then is an error.
// It also notes its call.
class StepNodeVexilPropsDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsDestroy(Entities::NodeVexilProps* node);

    Entities::NodeVexilProps* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilProps* node;
    // The decoration while it lives.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> live;
};

} // namespace Cindral::Dungeon::Timelines
