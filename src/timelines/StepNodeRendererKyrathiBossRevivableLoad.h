#pragma once

#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "timelines/StepNodeRendererPartCall.h"

namespace Cindral::Dungeon::Timelines {

// Puts the sect boss's reactor in the state of a restored boss (the part's Load).
class StepNodeRendererKyrathiBossRevivableLoad : public StepNodeRendererPartCall<Entities::NodeRendererKyrathiBossRevivable> {
public:
    explicit StepNodeRendererKyrathiBossRevivableLoad(Entities::NodeRendererKyrathiBossRevivable* part) : StepNodeRendererPartCall(part) {}

protected:
    void Call(Entities::NodeRendererKyrathiBossRevivable& target) override { target.Load(); }
};

} // namespace Cindral::Dungeon::Timelines
