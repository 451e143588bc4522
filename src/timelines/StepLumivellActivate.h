#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// The data-net look on: the shader value and the data-net post-processing volume fade in over
// 0.4 s, the default volume fades out, and the particles in front of the battle camera are
// switched on. Done at once; the fades run on by themselves.
class StepLumivellActivate : public Blackbox::Steps::Step {
public:
    StepLumivellActivate();

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
