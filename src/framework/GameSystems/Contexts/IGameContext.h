#pragma once

#include "framework/GameSystems/Contexts/GameContextIndex.h"

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::GameSystems::Contexts {

// The contract of every context. Membership and comparisons use GetScriptableObject.
class IGameContext {
public:
    virtual ~IGameContext() = default;
    virtual void SetInstance(Engine::ContentAsset* asset) = 0;
    virtual Engine::ContentAsset* GetScriptableObject() = 0;
    virtual void Enable(GameContextIndex slot) = 0;
    virtual void Disable(GameContextIndex slot) = 0;
    virtual void RemoveLayer() = 0;
};

} // namespace Brasswick::GameSystems::Contexts
