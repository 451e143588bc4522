#pragma once

#include "framework/GameSystems/AssetDebugText.h"
#include "framework/GameSystems/IScriptableObjectSingleton.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>

namespace Brasswick::GameSystems {

// A data asset that is the one instance of its type T once its registry has initialised.
// The registry's content owns the asset; the instance is an observer of it.
template <class T>
class ScriptableObjectSingleton : public Engine::ContentAsset, public IScriptableObjectSingleton {
public:
    static T* Instance() { return instance; }

    std::uint32_t DebugHashCode() const { return AssetDebugText::HashCode(this); }

    // The asset becomes the instance when it is a T; anything else clears the instance.
    void SetInstance(Engine::ContentAsset* asset) override { instance = dynamic_cast<T*>(asset); }

protected:
    static inline T* instance = nullptr;
};

} // namespace Brasswick::GameSystems
