#pragma once

#include "blackbox/Step.h"
#include "blackbox/TimelineConfig.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {

// A join across lanes: done once the step last appended to a sub-lane when this wait was
// built has completed, however much is appended there later.
class StepWaitLastStepLayer : public Step {
public:
    StepWaitLastStepLayer(Timelines::TimelineConfig::LAYER layer, Timelines::TimelineConfig::SUB_LAYER subLayer);

    std::string ToString() const override;

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Timelines::TimelineConfig::LAYER layer;
    Timelines::TimelineConfig::SUB_LAYER subLayer;
    std::shared_ptr<IStep> step;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
