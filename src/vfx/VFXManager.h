#pragma once

#include <glm/vec3.hpp>

#include <string_view>

namespace Brasswick::Engine {
class GameObject;
class Transform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXProjectileContainer;

// Makes and plays the visual effects. Each Get makes a new object from the template (no
// pooling) and returns its component of the class asked for; a template that cannot be made,
// or that has no such component, is an error naming it, and gives null.
class VFXManager {
public:
    template <class T>
    static T* Get(std::string_view templatePath)
    {
        return Take<T>(Instantiate(templatePath, "effect"), templatePath);
    }
    template <class T>
    static T* GetContainer(std::string_view templatePath)
    {
        return Take<T>(Instantiate(templatePath, "container"), templatePath);
    }

    // Placed in world space at the position, facing the direction, and played.
    static void Play(VFX& effect, glm::vec3 position, glm::vec3 direction);
    // Placed at the point facing the destination, or starting from the node, and played.
    static void PlayProjectileContainer(VFXProjectileContainer& container, glm::vec3 position, glm::vec3 destination);
    static void PlayProjectileContainer(VFXProjectileContainer& container, Brasswick::Engine::Transform& start,
                                        glm::vec3 destination);

private:
    static Brasswick::Engine::GameObject* Instantiate(std::string_view templatePath, const char* what);
    // The component, or null after an error (the object made for nothing is destroyed).
    template <class T>
    static T* Take(Brasswick::Engine::GameObject* object, std::string_view templatePath);
    static void Refuse(Brasswick::Engine::GameObject* object, std::string_view templatePath);
};

} // namespace Cindral::Dungeon::Effects

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

template <class T>
T* VFXManager::Take(Brasswick::Engine::GameObject* object, std::string_view templatePath)
{
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    Refuse(object, templatePath);
    return nullptr;
}

} // namespace Cindral::Dungeon::Effects
