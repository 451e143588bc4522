#pragma once

#include "framework/GameSystems/AssetInstance.h"
#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::GameSystems::Contexts {

// Base of every context; T is the concrete context type. Its asset is the one instance of T
// once the context system has initialised. Behaviours come first, then the context's own hook.
// (The hooks are OnEnable/OnDisable: C++ cannot give them the names of the interface calls.)
template <class T>
class GameContext : public Engine::ContentAsset, public IGameContext {
public:
    static T* Instance() { return AssetInstance<T>::Get(); }

    ~GameContext() override { AssetInstance<T>::Forget(this); }

    void SetInstance(Engine::ContentAsset* asset) override { AssetInstance<T>::Set(asset); }
    Engine::ContentAsset* GetScriptableObject() override { return this; }

    void Enable(GameContextIndex slot) override
    {
        for (const auto& behaviour : Behaviours()) behaviour->Enable(slot);
        OnEnable(slot);
    }
    void Disable(GameContextIndex slot) override
    {
        for (const auto& behaviour : Behaviours()) behaviour->Disable(slot);
        OnDisable(slot);
    }
    void RemoveLayer() override
    {
        for (const auto& behaviour : Behaviours()) behaviour->RemoveLayer();
    }

protected:
    virtual void OnEnable(GameContextIndex) {}
    virtual void OnDisable(GameContextIndex) {}
    virtual std::vector<std::shared_ptr<GameContextBehaviour>> SetupBehaviours() { return {}; }

    // Built on first use and kept for the asset's life.
    const std::vector<std::shared_ptr<GameContextBehaviour>>& Behaviours()
    {
        if (!behaviours) behaviours = SetupBehaviours();
        return *behaviours;
    }

private:
    std::optional<std::vector<std::shared_ptr<GameContextBehaviour>>> behaviours;
};

} // namespace Brasswick::GameSystems::Contexts
