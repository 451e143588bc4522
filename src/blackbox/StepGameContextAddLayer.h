#pragma once

#include "blackbox/Step.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Pushes a new context layer holding the context in a slot when it starts (the contexts of the
// layer below are disabled); done at once. The context is a content asset, which outlives the timeline.
class StepGameContextAddLayer : public Step {
public:
    StepGameContextAddLayer(Brasswick::GameSystems::Contexts::IGameContext* gameContext,
           Brasswick::GameSystems::Contexts::GameContextIndex index);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::GameSystems::Contexts::IGameContext* gameContext;
    Brasswick::GameSystems::Contexts::GameContextIndex index;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
