#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class GameObject;
class SceneManager;

// A named set of root game objects. Scenes are made and owned by the SceneManager; a scene
// is live (its objects can be active and get callbacks) from activation until it is unloaded.
// A scene without a manager is a staging area for loads and instantiation: nothing in it wakes.
class Scene {
public:
    Scene(std::string name, SceneManager* manager);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return live; }
    SceneManager* Manager() const { return manager; }

    std::size_t RootCount() const { return roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A new root object, active.
    GameObject* CreateGameObject(std::string objectName);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectBuilder;

    std::string name;
    SceneManager* manager;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool live = false;
};

} // namespace Brasswick::Engine
