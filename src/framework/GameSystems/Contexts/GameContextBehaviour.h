#pragma once

#include "framework/GameSystems/Contexts/GameContextIndex.h"

namespace Brasswick::GameSystems::Contexts {

// What a context switches on and off (a legend, a focus, a binding). A plain object made by
// the context's SetupBehaviours, its settings passed to its constructor.
class GameContextBehaviour {
public:
    virtual ~GameContextBehaviour() = default;
    virtual void Enable(GameContextIndex slot) = 0;
    virtual void Disable(GameContextIndex slot) = 0;
    virtual void RemoveLayer() = 0;
};

} // namespace Brasswick::GameSystems::Contexts
