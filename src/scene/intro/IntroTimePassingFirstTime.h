#pragma once

#include "scene/intro/IntroTimePassing.h"

namespace Cindral::Scene {

// The second time-passing caption: set up with the others and never played.
// Scene fields: "txtTimePassing", "fadeTimePassing".
class IntroTimePassingFirstTime : public IntroTimePassing {
protected:
    void OnInitialize() override;
};

} // namespace Cindral::Scene
