#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// The normal look at once, as a battle ends: the fades in flight are killed, the default volume
// set to 1, the data-net volume to 0 and the shader value to 0. The particles are left as they
// are. Done at once.
class StepLumivellDisable : public Blackbox::Steps::Step {
public:
    StepLumivellDisable();

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
