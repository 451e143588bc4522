#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// The switch between a ranged soldier's two looks: its plain one and its rank-upgrade one.
// Here: SetVanthorn marks the upgrade look as taken and switches no object.
class NodeHalvanniVanguardVanthornSwitch : public Brasswick::Engine::Component {
public:
    void SetVanthorn() { vanthorn = true; }
    bool IsVanthorn() const { return vanthorn; }

private:
    bool vanthorn = false;
};

} // namespace Cindral::Scene
