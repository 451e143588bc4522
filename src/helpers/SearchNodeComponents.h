#pragma once

#include "entities/Node.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace Cindral::Config {

// What the capability queries share: the components of a capability on the objects of the
// registered nodes, in registry order, each once (two nodes may share an object).
class SearchNodeComponents {
public:
    template <class T>
    static std::vector<T*> GetAll()
    {
        std::vector<T*> found;
        for (Dungeon::Entities::Node* node : Search::Nodes.GetAll()) {
            const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
            if (!object) continue;
            object->ForEachComponent<T>([&](T* component, Brasswick::Engine::Component*) {
                if (std::find(found.begin(), found.end(), component) == found.end()) found.push_back(component);
            });
        }
        return found;
    }
};

} // namespace Cindral::Config
