#pragma once

#include "blackbox/Step.h"
#include "blackbox/TimelineConfig.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Done when a sub-lane holds no step (on its own sub-lane it counts itself and never ends).
class StepWaitLayer : public Step {
public:
    StepWaitLayer(Timelines::TimelineConfig::LAYER layer, Timelines::TimelineConfig::SUB_LAYER subLayer)
        : layer(layer), subLayer(subLayer)
    {
    }

    std::string ToString() const override;

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Timelines::TimelineConfig::LAYER layer;
    Timelines::TimelineConfig::SUB_LAYER subLayer;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
