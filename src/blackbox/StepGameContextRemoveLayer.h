#pragma once

#include "blackbox/Step.h"

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Pops the top context layer when it starts, if that layer holds the context, clearing it (the
// layer below comes back enabled); done at once.
class StepGameContextRemoveLayer : public Step {
public:
    explicit StepGameContextRemoveLayer(Brasswick::GameSystems::Contexts::IGameContext* gameContext);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::GameSystems::Contexts::IGameContext* gameContext;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
