#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The enemy side's hurt screen effect: the material for the time; completes at once.
class StepUIPostFXHurtVexil : public Blackbox::Steps::Step {
public:
    StepUIPostFXHurtVexil(std::string material, float duration);

    const std::string& GetMaterial() const { return material; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string material;
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
