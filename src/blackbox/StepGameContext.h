#pragma once

#include "blackbox/Step.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Puts the context into a slot of the top context layer when it starts (the one there before is
// disabled, the new one enabled); done at once. The context is a content asset, which outlives the timeline.
class StepGameContext : public Step {
public:
    StepGameContext(Brasswick::GameSystems::Contexts::IGameContext* gameContext,
           Brasswick::GameSystems::Contexts::GameContextIndex index);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::GameSystems::Contexts::IGameContext* gameContext;
    Brasswick::GameSystems::Contexts::GameContextIndex index;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
