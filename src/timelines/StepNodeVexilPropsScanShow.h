#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Shows the scan mark of the decoration's node HUD, scaling in over 0.2 s, its button pressable
// when `enabled`; done at once. A decoration or mark missing is an error.
// It also notes its call.
class StepNodeVexilPropsScanShow : public StepUnitNoted {
public:
    StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled);

    Entities::NodeVexilProps* GetProp() const { return prop; }
    bool GetEnabled() const { return enabled; }

protected:
    void Start() override;

private:
    Entities::NodeVexilProps* prop;
    bool enabled;
    // The decoration while it lives.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> live;
};

} // namespace Cindral::Dungeon::Timelines
