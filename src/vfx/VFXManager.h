#pragma once

#include <glm/vec3.hpp>

#include <string_view>
#include <typeinfo>

namespace Brasswick::Engine {
class GameObject;
class Transform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXContainer;
class VFXProjectile;
class VFXProjectileContainer;

// Makes and plays the visual effects. Each Get makes a new copy of the template (no pooling)
// at the template's own position and rotation, without parent, and returns its component of
// the class asked for; a template that cannot be made, or that has no such component, is an
// error naming both, and gives null. The Play forms place, aim and play; given null they
// warn and do nothing.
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
    static void Play(VFX* effect, glm::vec3 position, glm::vec3 direction);
    static void Play(VFX& effect, glm::vec3 position, glm::vec3 direction) { Play(&effect, position, direction); }
    // Placed at the position facing the destination, aimed at it, and played.
    static void PlayProjectile(VFXProjectile* projectile, glm::vec3 position, glm::vec3 destination);
    static void PlayContainer(VFXContainer* container, glm::vec3 position, glm::vec3 direction);
    static void PlayProjectileContainer(VFXProjectileContainer* container, glm::vec3 position, glm::vec3 destination);
    static void PlayProjectileContainer(VFXProjectileContainer& container, glm::vec3 position, glm::vec3 destination)
    {
        PlayProjectileContainer(&container, position, destination);
    }
    // Starting from the node, which it follows until its chain lets go.
    static void PlayProjectileContainer(VFXProjectileContainer* container, Brasswick::Engine::Transform* start,
                                        glm::vec3 destination);
    static void PlayProjectileContainer(VFXProjectileContainer& container, Brasswick::Engine::Transform& start,
                                        glm::vec3 destination)
    {
        PlayProjectileContainer(&container, &start, destination);
    }

private:
    static Brasswick::Engine::GameObject* Instantiate(std::string_view templatePath, const char* what);
    // The component, or null after an error (the object made for nothing is destroyed).
    template <class T>
    static T* Take(Brasswick::Engine::GameObject* object, std::string_view templatePath);
    static void Refuse(Brasswick::Engine::GameObject* object, std::string_view templatePath, const std::type_info& type);
    static bool Present(const void* subject, const char* what);
};

} // namespace Cindral::Dungeon::Effects

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

template <class T>
T* VFXManager::Take(Brasswick::Engine::GameObject* object, std::string_view templatePath)
{
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    Refuse(object, templatePath, typeid(T));
    return nullptr;
}

} // namespace Cindral::Dungeon::Effects
