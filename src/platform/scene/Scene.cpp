#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

Scene::Scene(std::string name, SceneManager* manager) : name(std::move(name)), manager(manager) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) {
        result.push_back(root.get());
    }
    return result;
}

GameObject* Scene::CreateGameObject(std::string objectName)
{
    auto object = GameObject::Make(std::move(objectName));
    GameObject* raw = object.get();
    raw->AttachTo(nullptr, this, std::move(object), roots.size());
    raw->RefreshActive();
    return raw;
}

} // namespace Brasswick::Engine
