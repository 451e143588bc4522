#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

#include <cstddef>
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

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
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
        for (Component* component : AllComponents(includeInactive)) {
            if (auto* typed = dynamic_cast<T*>(component)) {
                found.push_back(typed);
            }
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

    std::shared_ptr<const Lifetime> LifetimeToken() const { return lifetime; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class ObjectBuilder;

    explicit GameObject(std::string name);
    static std::unique_ptr<GameObject> Make(std::string name);
    static std::vector<Component*> AllComponents(bool includeInactive);

    template <class T>
    void CollectOwn(std::vector<T*>& found) const
    {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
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
    std::shared_ptr<Lifetime> lifetime;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    int tag = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyPending = false;
    // Set while this subtree is being torn down, so it reads as inactive.
    bool destroying = false;
};

} // namespace Brasswick::Engine
