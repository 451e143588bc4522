#pragma once

#include "framework/GameSystems/AssetDebugText.h"
#include "framework/GameSystems/AssetInstance.h"
#include "framework/GameSystems/IScriptableObjectSingleton.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>

namespace Brasswick::GameSystems {

// A data asset that is the one instance of its type T once its registry has initialised.
// The registry's content owns the asset; the instance is an observer of it and reads null once
// the asset is gone.
template <class T>
class ScriptableObjectSingleton : public Engine::ContentAsset, public IScriptableObjectSingleton {
public:
    static T* Instance() { return AssetInstance<T>::Get(); }

    ~ScriptableObjectSingleton() override { AssetInstance<T>::Forget(this); }

    std::uint32_t DebugHashCode() const { return AssetDebugText::HashCode(this); }

    // The asset becomes the instance when it is a T; anything else clears the instance.
    void SetInstance(Engine::ContentAsset* asset) override { AssetInstance<T>::Set(asset); }
};

} // namespace Brasswick::GameSystems
