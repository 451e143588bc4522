#pragma once

#include "platform/scene/GameObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Scene {

// Picking of scene components under a screen point or a ground point, by a ray of unlimited
// length against a layer mask. The hits are taken from the farthest to the nearest (equal
// distances in the order the physics gave them); a hit whose object is on the layer "Ragdoll"
// (a dead unit's loose body) is skipped. Each other hit appends, through GetObject, its
// object's components that are a T (a component class or an interface, in component order)
// and then, with `includeParents`, those found on the object and its ancestors (the object's
// own come twice then; a caller takes its pick by position, so the repeat does not matter).
// The list is never cleared here. No camera or no list: nothing is appended.
class ScreenUtils {
public:
    static constexpr float kGamepadRayHeight = 10000.0f;

    template <class T>
    static void GetObjectsHit(const Brasswick::Engine::Camera* camera, glm::vec2 screenPosition, bool includeParents,
                              std::vector<T*>* list, int layerMask)
    {
        if (!camera || !list) return;
        Collect(HitObjects(*camera, screenPosition, layerMask), includeParents, *list);
    }

    // Straight down from kGamepadRayHeight above the point.
    template <class T>
    static void GetObjectsHitGamepad(glm::vec3 groundPoint, bool includeParents, std::vector<T*>* list, int layerMask)
    {
        if (!list) return;
        Collect(HitObjectsDown(groundPoint, layerMask), includeParents, *list);
    }

    // Appends the object's components that are a T, then with `includeParents` those of the
    // object itself and of each ancestor up to the root. No object or no list: nothing.
    template <class T>
    static void GetObject(const Brasswick::Engine::GameObject* object, bool includeParents, std::vector<T*>* list)
    {
        if (!object || !list) return;
        const auto add = [list](T* found, Brasswick::Engine::Component*) { list->push_back(found); };
        object->ForEachComponent<T>(add);
        if (!includeParents) return;
        for (const Brasswick::Engine::GameObject* at = object; at; at = at->Parent()) {
            at->ForEachComponent<T>(add);
        }
    }

private:
    using Objects = std::vector<Brasswick::Engine::GameObject*>;

    // The hit objects, farthest first, "Ragdoll" ones left out: one buffer reused by every
    // search, valid until the next one.
    static const Objects& HitObjects(const Brasswick::Engine::Camera& camera, glm::vec2 screenPosition, int layerMask);
    static const Objects& HitObjectsDown(glm::vec3 groundPoint, int layerMask);

    template <class T>
    static void Collect(const Objects& objects, bool includeParents, std::vector<T*>& list)
    {
        for (Brasswick::Engine::GameObject* object : objects) GetObject(object, includeParents, &list);
    }
};

} // namespace Cindral::Scene
