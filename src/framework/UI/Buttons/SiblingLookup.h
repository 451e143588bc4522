#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <string_view>

namespace Brasswick::UI {

// How button-family components find their partner on the same object: looked up on first use
// and kept. A missing partner leaves the component inert; it says so once, at that lookup.
class SiblingLookup {
public:
    template <class T>
    static T* Find(const Engine::Component& owner, Engine::ObjectRef<T>& cache, bool& looked, std::string_view ownerType,
                   std::string_view missing)
    {
        if (!looked) {
            looked = true;
            cache = owner.GetGameObject()->GetComponent<T>();
            if (!cache) Missing(owner, ownerType, missing);
        }
        return cache.Get();
    }

private:
    static void Missing(const Engine::Component& owner, std::string_view ownerType, std::string_view missing);
};

} // namespace Brasswick::UI
