#pragma once

#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {

class GameObject;

// Instances of one template (a scene template path) kept for reuse: Spawn takes a free one
// (or instantiates a new one) and activates it under the parent, keeping its local values;
// Despawn deactivates it and keeps it for later; DespawnAll takes every live one back.
// Instances destroyed by others are forgotten.
class UIObjectPool {
public:
    explicit UIObjectPool(std::string templatePath) : templatePath(std::move(templatePath)) {}

    // Null (logged) when the template cannot be instantiated.
    GameObject* Spawn(GameObject* parent);
    // False for an object the pool did not spawn or already holds.
    bool Despawn(GameObject* object);
    void DespawnAll();
    std::size_t ActiveCount() const;
    std::size_t FreeCount() const;

private:
    std::string templatePath;
    std::vector<ObjectRef<GameObject>> active;
    std::vector<ObjectRef<GameObject>> free;
};

} // namespace Brasswick::Engine
