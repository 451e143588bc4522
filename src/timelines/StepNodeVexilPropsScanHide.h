#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Hides the scan mark of the decoration's node HUD; done at once. A decoration or mark missing is
// an error.
class StepNodeVexilPropsScanHide : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilPropsScanHide(Entities::NodeVexilProps* prop);

    // Null once the decoration is gone.
    Entities::NodeVexilProps* GetProp() const { return prop.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> prop;
};

} // namespace Cindral::Dungeon::Timelines
