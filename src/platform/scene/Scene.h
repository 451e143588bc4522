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

    std::size_t RootCount() const { return roots.size() - tornDown; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A new root object, active.
    GameObject* CreateGameObject(std::string objectName);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectBuilder;

    std::string name;
    SceneManager* manager;
    // While the manager tears the scene down its roots go front first, each leaving an empty
    // slot (the first `tornDown` ones) rather than shifting the rest: the slots are dropped at
    // once when the teardown ends, so unloading stays linear in the roots.
    std::vector<std::unique_ptr<GameObject>> roots;
    std::size_t tornDown = 0;
    bool tearingDown = false;
    bool live = false;
};

} // namespace Brasswick::Engine
