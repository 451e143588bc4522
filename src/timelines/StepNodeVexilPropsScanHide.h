#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Hides the scan mark of the decoration's node HUD; done at once. A decoration or mark missing is
// an error.
// It also notes its call.
class StepNodeVexilPropsScanHide : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop);

    Entities::NodeVexilProps* GetProp() const { return prop; }

protected:
    void Start() override;

private:
    Entities::NodeVexilProps* prop;
    // The decoration while it lives.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> live;
};

} // namespace Cindral::Dungeon::Timelines
