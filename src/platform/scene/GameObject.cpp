/*
 * Keeps game objects in an owning tree and runs component callbacks as they become active,
 * inactive or destroyed. The list an object sits in, its parent's children or its scene's roots,
 * owns it, so a change of parent is a Detach followed by an AttachTo. RefreshActive works out the
 * active state from the top down. Destruction goes in stages: mark, deactivate, OnDestroy, end the
 * lifetimes, detach, then hand the memory to the scene manager. Callbacks can change the tree in
 * the middle of these steps, so state is set before they run and checked again after.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/HierarchyChanges.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/ScenePool.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// Null for an object outside a scene or a scene without a manager; the destroy functions then work
// at once, with no queue and no Bury.
SceneManager* ManagerOf(const GameObject* object)
{
    return object && object->GetScene() ? object->GetScene()->Manager() : nullptr;
}

// World scale over parent scale: 6 under a parent of 2 gives 3. For a parent axis at or near zero
// the value stays as it is, so no infinity gets into the transform.
float SafeDivide(float a, float b)
{
    return std::abs(b) > 1e-12f ? a / b : a;
}

} // namespace

GameObject::GameObject(std::string name)
    : name(std::move(name)), transform(*this)
{
}

GameObject::~GameObject()
{
    // Runs before the members are destroyed, so the lifetime is over by the time components and
    // children go. After DestroyImmediate this is a second End, which must stay harmless.
    lifetime.End();
}

void* GameObject::operator new(std::size_t size) { return ScenePool::Allocate(size); }

void GameObject::operator delete(void* block, std::size_t size) noexcept { ScenePool::Release(block, size); }

std::unique_ptr<GameObject> GameObject::Make(std::string name)
{
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    // Under an inactive parent this changes nothing yet; the stored flag counts once the parent
    // becomes active.
    RefreshActive();
}

bool GameObject::ParentChainActive() const
{
    // Reads the parent's stored state, so a parent has to be updated before its children. A root
    // follows its scene's live flag, and an object with neither parent nor scene is inactive.
    return parent ? parent->activeInHierarchy : (scene && scene->live);
}

void GameObject::RefreshActive()
{
    bool now = activeSelf && !destroying && ParentChainActive();
    // Children depend on this object only through activeInHierarchy, so when it does not change
    // the whole subtree can be skipped.
    if (now == activeInHierarchy) {
        return;
    }
    // Stored before the callbacks, so that a SetActive(false) made inside one is seen as a change
    // and ends the loop below.
    activeInHierarchy = now;
    // Index loops: callbacks may add components or children while we walk.
    if (now) {
        for (std::size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
            Component* component = components[i].get();
            if (component->destroyPending) {
                continue;
            }
            component->DoAwake();
            // DoAwake may have switched off the object, disabled the component or destroyed it, so
            // all three are checked again before DoEnable.
            if (activeInHierarchy && component->enabled && !component->destroyPending) {
                component->DoEnable();
            }
        }
    } else {
        // DestroyImmediate also comes through here, since `destroying` makes the new state false;
        // components are thus disabled before OnDestroy.
        for (std::size_t i = 0; i < components.size(); ++i) {
            components[i]->DoDisable();
            components[i]->StopAllRoutines();
        }
    }
    // Runs after this object's own components, so parents wake before their children and are also
    // disabled before them.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActive();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const
{
    // Needs a parent or a scene; callers check for that first.
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    if (!parent && !scene) {
        return nullptr;
    }
    auto& siblings = Siblings();
    // Roots start past the slots a teardown of their scene has emptied.
    const auto first = siblings.begin() + static_cast<std::ptrdiff_t>(parent ? 0 : scene->tornDown);
    auto it = std::find_if(first, siblings.end(),
                           [this](const std::unique_ptr<GameObject>& entry) { return entry.get() == this; });
    if (it == siblings.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> self = std::move(*it);
    // With three root slots and tornDown at 1, detaching the root in slot 1 keeps all three slots
    // and raises tornDown to 2. Other objects are erased and those behind them move up.
    if (!parent && scene->tearingDown && it == first) {
        // The front root of a scene being torn down: its slot stays, empty, until the end.
        ++scene->tornDown;
    } else {
        siblings.erase(it);
    }
    // Only the parent link is cleared; `scene` keeps its old value until AttachTo sets a new one.
    parent = nullptr;
    return self;
}

// Puts the object into its new list and sets the scene for its whole subtree; refreshing the
// active state is left to the caller. At least one of newParent and newScene must be set.
void GameObject::AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self,
                          std::size_t index)
{
    auto& siblings = newParent ? newParent->children : newScene->roots;
    const std::size_t first = newParent ? 0 : newScene->tornDown;
    // The index counts from the first slot still in use and is capped at the end: with 5 slots, 2
    // of them emptied, index 9 becomes 2 + min(9, 3) = 5.
    index = first + std::min(index, siblings.size() - first);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent = newParent;
    SetSceneRecursive(newScene);
}

void GameObject::SetSceneRecursive(Scene* newScene)
{
    scene = newScene;
    for (auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

// Moves the object to the end of the new parent's children, or of its scene's roots for a null
// parent. With worldPositionStays the local values are worked out anew so that it keeps its place
// in the world.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (newParent == parent || destroying) {
        return;
    }
    // Starting at newParent itself also catches parenting to itself. A loop would cut the branch
    // off from its scene, and walks up the parents would not end.
    for (const GameObject* at = newParent; at; at = at->parent) {
        if (at == this) {
            Log::Error("GameObject '" + name + "': cannot be parented under itself or a descendant");
            return;
        }
    }
    // An object that loses its parent stays in its current scene; a new parent outside any scene
    // refuses the move.
    Scene* targetScene = newParent ? newParent->scene : scene;
    if (!targetScene) {
        return;
    }
    // Read before Detach, because these values depend on the old parent.
    glm::vec3 worldPosition = transform.Position();
    glm::quat worldRotation = transform.Rotation();
    glm::vec3 worldScale = transform.LossyScale();

    HierarchyChanges::Moved(*this);
    std::unique_ptr<GameObject> self = Detach();
    if (!self) {
        return;
    }
    std::size_t end = newParent ? newParent->children.size() : targetScene->roots.size();
    AttachTo(newParent, targetScene, std::move(self), end);
    transform.MarkDirty();
    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->transform.LossyScale() : glm::vec3(1.0f);
        transform.SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                                 SafeDivide(worldScale.z, parentScale.z)});
    }
    HierarchyChanges::Moved(*this);
    // Comes last, so callbacks it triggers find the object in its final place and pose.
    RefreshActive();
}

GameObject* GameObject::GetChild(std::size_t index) const
{
    return index < children.size() ? children[index].get() : nullptr;
}

std::size_t GameObject::SiblingIndex() const
{
    if (!parent && !scene) {
        return 0;
    }
    const auto& siblings = Siblings();
    const std::size_t first = parent ? 0 : scene->tornDown;
    for (std::size_t i = first; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            // Emptied slots are not counted: with tornDown at 2, the root in slot 4 has index 2.
            return i - first;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    if (!parent && !scene) {
        return;
    }
    auto& siblings = Siblings();
    const std::size_t first = parent ? 0 : scene->tornDown;
    std::size_t from = first + SiblingIndex();
    // The highest index is one below the count, as the object leaves its slot before it goes back
    // in. In A, B, C, D, moving A to 2 leaves B, C, D and gives B, C, A, D.
    index = first + std::min(index, siblings.size() - first - 1);
    if (from == index) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    HierarchyChanges::Moved(*this);
}

// Walks one level per segment, as in "body/arm", and takes the first child of each name without
// going back: if only the second of two "body" children has an "arm", the result is null. An empty
// path also gives null.
GameObject* GameObject::FindChild(std::string_view path) const
{
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        bool more = slash != std::string_view::npos;
        path = more ? path.substr(slash + 1) : std::string_view();
        // Refuses empty segments; the second test catches a trailing slash, where "a/" would
        // otherwise find "a".
        if (segment.empty() || (more && path.empty())) {
            return nullptr;
        }
        const GameObject* next = nullptr;
        for (const auto& child : at->children) {
            if (child->name == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::CreateChild(std::string childName)
{
    auto child = Make(std::move(childName));
    GameObject* raw = child.get();
    raw->AttachTo(this, scene, std::move(child), children.size());
    // The new child has no components yet, so this only sets its active state; components added
    // later wake in AddComponent.
    raw->RefreshActive();
    return raw;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component)
{
    if (!component) {
        return nullptr;
    }
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    ForgetLookups();
    // On an inactive object the component is just stored, and RefreshActive wakes it when the
    // object becomes active.
    if (activeInHierarchy && !destroying) {
        ObjectRef<Component> ref(raw);
        raw->DoAwake();
        if (ref && raw->enabled && activeInHierarchy && !raw->destroyPending) {
            raw->DoEnable();
        }
        // Null when a callback has already destroyed the component, so callers must check the
        // result.
        return ref.Get();
    }
    return raw;
}

Component* GameObject::GetComponentAt(std::size_t index) const
{
    return index < components.size() ? components[index].get() : nullptr;
}

std::vector<const GameObject*> GameObject::AllObjects(bool includeInactive)
{
    std::vector<const GameObject*> all;
    if (Application* app = Application::Current()) {
        app->Scenes().CollectObjects(all, includeInactive);
    }
    return all;
}

void GameObject::MarkDestroyPending()
{
    // Marking the descendants too makes a later Destroy on one of them return early instead of
    // queueing it a second time.
    destroyPending = true;
    for (auto& child : children) {
        child->MarkDestroyPending();
    }
}

void GameObject::CallOnDestroy()
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->dying) {
            continue;
        }
        // Set before the callback, so a DestroyImmediate on this component from inside OnDestroy
        // returns at once.
        component->dying = true;
        component->destroyPending = true;
        component->StopAllRoutines();
        // Only a component that has woken gets OnDestroy, and clearing the flag first keeps it
        // from running twice.
        if (component->awoken) {
            component->awoken = false;
            component->Invoke(&Component::OnDestroy, "OnDestroy");
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->CallOnDestroy();
    }
}

// Runs after the OnDestroy calls of the whole subtree, so references between its objects still
// work during those callbacks.
void GameObject::EndLifetimes()
{
    lifetime.End();
    for (auto& component : components) {
        component->lifetime.End();
    }
    for (auto& child : children) {
        child->EndLifetimes();
    }
}

void GameObject::Destroy(GameObject* object)
{
    if (!object || !object->lifetime.IsAlive() || object->destroyPending) {
        return;
    }
    SceneManager* manager = ManagerOf(object);
    if (!manager) {
        DestroyImmediate(object);
        return;
    }
    // The object is only marked and queued here and keeps its active state for now.
    object->MarkDestroyPending();
    manager->QueueDestroy(object);
}

void GameObject::Destroy(Component* component)
{
    if (!component || !component->lifetime.IsAlive() || component->destroyPending) {
        return;
    }
    SceneManager* manager = ManagerOf(component->owner);
    if (!manager) {
        DestroyImmediate(component);
        return;
    }
    component->destroyPending = true;
    manager->QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object)
{
    // Tests `destroying` and not `destroyPending`, so an object already queued by Destroy can
    // still be destroyed here.
    if (!object || !object->lifetime.IsAlive() || object->destroying) {
        return;
    }
    // Keeps whatever the callbacks below destroy in memory until this call is over.
    SceneManager* manager = ManagerOf(object);
    if (manager) {
        manager->EnterFrame();
    }
    ObjectRef<GameObject> ref(object);
    object->MarkDestroyPending();
    // Must be set before RefreshActive, which then turns the subtree inactive whatever activeSelf
    // says.
    object->destroying = true;
    object->RefreshActive();
    object->CallOnDestroy();
    // A callback may have torn down an ancestor, and this object with it.
    if (ref) {
        object->EndLifetimes();
        // Without a manager the object is freed at the end of this block.
        std::unique_ptr<GameObject> owned = object->Detach();
        if (manager) {
            manager->Bury(std::move(owned));
        }
    }
    if (manager) {
        // Pairs with EnterFrame above, so nothing in between may return early. The manager was
        // looked up at the start because the object may be gone by now.
        manager->LeaveFrame();
    }
}

void GameObject::DestroyImmediate(Component* component)
{
    if (!component || !component->lifetime.IsAlive() || component->dying) {
        return;
    }
    // Owner and manager are read before the callbacks, after which the component may no longer be
    // valid.
    GameObject* owner = component->owner;
    SceneManager* manager = ManagerOf(owner);
    if (manager) {
        manager->EnterFrame();
    }
    ObjectRef<Component> ref(component);
    component->dying = true;
    component->destroyPending = true;
    component->DoDisable();
    component->StopAllRoutines();
    // The callback in DoDisable may have ended the component's lifetime already; OnDestroy is then
    // skipped.
    if (ref && component->awoken) {
        component->awoken = false;
        component->Invoke(&Component::OnDestroy, "OnDestroy");
    }
    if (ref) {
        component->lifetime.End();
        auto& list = owner->components;
        // Searched for only now, since callbacks may have added or removed components and shifted
        // its position.
        auto it = std::find_if(list.begin(), list.end(),
                               [component](const std::unique_ptr<Component>& entry) { return entry.get() == component; });
        if (it != list.end()) {
            // Taken out before the erase, so the component outlives its slot and can be handed to
            // Bury.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owner->ForgetLookups();
            if (manager) {
                manager->Bury(std::move(owned));
            }
        }
    }
    if (manager) {
        manager->LeaveFrame();
    }
}

} // namespace Brasswick::Engine
