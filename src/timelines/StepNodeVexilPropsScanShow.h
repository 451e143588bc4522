#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Shows the scan mark of the decoration's node HUD, scaling in from 0 to 1 in 0.2 s, its button
// pressable when `enabled`; done at once. A decoration or mark missing is an error.
class StepNodeVexilPropsScanShow : public Blackbox::Steps::Step {
public:
    StepNodeVexilPropsScanShow(Entities::NodeVexilProps* prop, bool enabled);

    // Null once the decoration is gone.
    Entities::NodeVexilProps* GetProp() const { return prop.Get(); }
    bool GetEnabled() const { return enabled; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> prop;
    bool enabled;
};

} // namespace Cindral::Dungeon::Timelines
