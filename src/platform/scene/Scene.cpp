/*
 * Lists the roots a teardown has not yet taken and makes new objects as the last root.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

Scene::Scene(std::string name, SceneManager* manager) : name(std::move(name)), manager(manager) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> result;
    result.reserve(roots.size() - tornDown);
    for (std::size_t i = tornDown; i < roots.size(); ++i) {
        result.push_back(roots[i].get());
    }
    return result;
}

GameObject* Scene::CreateGameObject(std::string objectName)
{
    auto object = GameObject::Make(std::move(objectName));
    GameObject* raw = object.get();
    // Ownership moves in with this call, so raw is taken beforehand; RefreshActive waits until the
    // object has its scene.
    raw->AttachTo(nullptr, this, std::move(object), roots.size());
    raw->RefreshActive();
    return raw;
}

} // namespace Brasswick::Engine
