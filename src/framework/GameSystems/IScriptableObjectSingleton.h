#pragma once

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::GameSystems {

// What a registry calls to make an asset the instance of its type.
class IScriptableObjectSingleton {
public:
    virtual ~IScriptableObjectSingleton() = default;
    virtual void SetInstance(Engine::ContentAsset* asset) = 0;
};

} // namespace Brasswick::GameSystems
