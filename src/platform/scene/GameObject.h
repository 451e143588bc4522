#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Scene;

// A node of a scene: a name, an active flag, a transform, ordered children and components.
// Roots are owned by their scene, children by their parent, components by their object.
// Objects are made by Scene::CreateGameObject, GameObject::CreateChild, scene loads and
// template instantiation; they are never constructed directly.
class GameObject {
public:
    // Scene objects come from the scene pool (see ScenePool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Tag() const { return tag; }
    void SetTag(int value) { tag = value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself, every ancestor active, and in a scene that is live.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Destroy() has been called on it or an ancestor.
    bool IsDestroyPending() const { return destroyPending; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }

    GameObject* Parent() const { return parent; }
    // Moves this object under `newParent` (null: a root of its current scene). With
    // worldPositionStays the world pose is kept, otherwise the local one. Parenting an object
    // under itself or a descendant is refused with an error.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(std::size_t index) const;
    // Index among the parent's children (or the scene's roots).
    std::size_t SiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(std::size_t index);
    // A direct child by name, or a descendant by slash path ("A/B/C"); inactive ones count.
    GameObject* FindChild(std::string_view path) const;
    GameObject* CreateChild(std::string childName);

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Takes the component; Awake and OnEnable run at once when the object is active.
    Component* AddComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const;

    // The first component (in component order) that is a T, T being its type, a base or an
    // interface. The answer, a miss too, is kept until this object's components change.
    template <class T>
    T* GetComponent() const
    {
        const Matches found = MatchesOf<T>();
        return found.count ? static_cast<T*>(lookupMatches[found.first].typed) : nullptr;
    }
    // Calls visit(T*, Component*) for every component that is a T, in component order, from
    // the kept answer, with no vector made. The visit must not add or remove components of
    // this object.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const
    {
        const Matches found = MatchesOf<T>();
        const std::uint32_t generation = lookupGeneration;
        for (std::uint32_t i = 0; i < found.count; ++i) {
            const Match& match = lookupMatches[found.first + i];
            visit(static_cast<T*>(match.typed), match.component);
            assert(generation == lookupGeneration && "components changed while visiting them");
        }
        (void)generation;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // This object first, then its descendants depth first; inactive objects are skipped
    // unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up through its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* at = this; at; at = at->parent) {
            if (includeInactive || at->activeInHierarchy) {
                if (T* found = at->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Every component of type T in the loaded scenes and the kept scene of the current
    // application (Application::Current()), in update order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> found;
        for (const GameObject* object : AllObjects(includeInactive)) {
            object->CollectOwn(found);
        }
        return found;
    }

    // Deferred: the object (with its subtree) or component dies at the frame's destroy point,
    // and gets no more updates from now on. Null and already-dead targets are ignored.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once: OnDisable and OnDestroy run now. For tests, unloads and tools; components
    // should use Destroy.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

    std::shared_ptr<const Lifetime> LifetimeToken() const { return lifetime.Token(); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class ObjectBuilder;

    explicit GameObject(std::string name);
    static std::unique_ptr<GameObject> Make(std::string name);
    // The objects FindObjectsOfType looks at, in update order.
    static std::vector<const GameObject*> AllObjects(bool includeInactive);

    struct Match {
        void* typed;  // the component cast to the requested type
        Component* component;
    };
    // One requested type's run in lookupMatches.
    struct Matches {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct TypeLookup {
        const void* type;
        Matches matches;
    };
    // One address per requested type: comparing keys compares pointers, never type names.
    // Writable, so that no two are ever folded into one constant.
    template <class T>
    static inline char typeKey = 0;

    // Every component that is a T, in component order: cast once per component on the first
    // request, then kept until the components change.
    template <class T>
    Matches MatchesOf() const
    {
        const void* type = &typeKey<T>;
        for (const TypeLookup& lookup : lookups) {
            if (lookup.type == type) {
                return lookup.matches;
            }
        }
        Matches found{static_cast<std::uint32_t>(lookupMatches.size()), 0};
        for (const auto& component : components) {
            if (T* typed = dynamic_cast<T*>(component.get())) {
                lookupMatches.push_back({const_cast<void*>(static_cast<const void*>(typed)), component.get()});
                ++found.count;
            }
        }
        lookups.push_back({type, found});
        return found;
    }
    // Called whenever a component is added or removed.
    void ForgetLookups()
    {
        lookups.clear();
        lookupMatches.clear();
        ++lookupGeneration;
    }

    template <class T>
    void CollectOwn(std::vector<T*>& found) const
    {
        const Matches matches = MatchesOf<T>();
        for (std::uint32_t i = 0; i < matches.count; ++i) {
            found.push_back(static_cast<T*>(lookupMatches[matches.first + i].typed));
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        CollectOwn(found);
        for (const auto& child : children) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    // Recomputes activeInHierarchy for this subtree and runs Awake/OnEnable/OnDisable on change.
    void RefreshActive();
    bool ParentChainActive() const;
    // Detaches from the parent or scene and returns ownership.
    std::unique_ptr<GameObject> Detach();
    void AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self,
                  std::size_t index);
    void SetSceneRecursive(Scene* newScene);
    void MarkDestroyPending();
    void CallOnDestroy();
    void EndLifetimes();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    std::string name;
    Transform transform;
    LifetimeSource lifetime;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // The answers of typed lookups so far (see MatchesOf); a requested type's matches are
    // lookupMatches[first, first + count), each already cast to that type.
    mutable std::vector<TypeLookup> lookups;
    mutable std::vector<Match> lookupMatches;
    std::uint32_t lookupGeneration = 0;
    int tag = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyPending = false;
    // Set while this subtree is being torn down, so it reads as inactive.
    bool destroying = false;
};

} // namespace Brasswick::Engine
