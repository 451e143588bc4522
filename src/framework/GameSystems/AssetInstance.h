#pragma once

#include "platform/content/ContentAsset.h"

namespace Brasswick::GameSystems {

// The one instance of the asset type T: an observer of its registry's content, which reads
// null again once that asset is destroyed (its owner calls Forget from its destructor).
template <class T>
class AssetInstance {
public:
    static T* Get() { return instance; }

    // The asset becomes the instance when it is a T; anything else clears the instance.
    static void Set(Engine::ContentAsset* asset)
    {
        instance = dynamic_cast<T*>(asset);
        owner = instance ? static_cast<const Engine::ContentAsset*>(instance) : nullptr;
    }

    // The asset is going: the instance no longer points at it.
    static void Forget(const Engine::ContentAsset* asset)
    {
        if (owner == asset) {
            instance = nullptr;
            owner = nullptr;
        }
    }

private:
    static inline T* instance = nullptr;
    // The instance seen as an asset, comparable from a destructor where T is already gone.
    static inline const Engine::ContentAsset* owner = nullptr;
};

} // namespace Brasswick::GameSystems
