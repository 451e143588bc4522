#pragma once

#include "platform/scene/LoadSceneMode.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class AsyncOperation;
class Component;
class ComponentRegistry;
class GameObject;
class Scene;
class SceneOperation;

// Loads, activates and unloads the scenes of `<content>/scenes/<Name>.json`, instantiates the
// templates of `<content>/templates/<path>.json`, and runs the deferred destroys.
//
// Background loads, counted in frames after the call (the frame's pending-scene step runs
// before the updates): frame 1 reads the file (progress 0.3), frame 2 builds the objects
// (0.9), and the first later frame that finds activation allowed activates the scene (Awake,
// OnEnable; progress 1, done). With activation held the load waits at 0.9; several loads
// progress side by side. A failed load or unload completes with SceneOperation::Failed() and
// an error naming the file and the problem, and loads nothing.
// A Scene pointer stays valid until that scene is unloaded; keep names across frames.
class SceneManager {
public:
    static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

    SceneManager(std::filesystem::path contentRoot, const ComponentRegistry& registry);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    const std::filesystem::path& ContentRoot() const { return contentRoot; }

    // At once. Returns the new scene, or null (error logged and stored in *error).
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                     std::string* error = nullptr);
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects (OnDisable, OnDestroy) in the next frame's pending step.
    // A name that is not loaded gives an operation that has already failed.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    // An empty live scene, made in code (tests, tools).
    Scene* CreateScene(std::string name);

    bool IsLoaded(std::string_view name) const;
    // The first loaded scene of that name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    // Loaded scenes in load order (the kept scene is not among them).
    std::vector<Scene*> LoadedScenes() const;
    // False when the scene is not loaded.
    bool SetActiveScene(Scene* scene);
    Scene* GetActiveScene() const { return activeScene; }

    // Moves a root object (with its subtree) into the kept scene, which no unload touches.
    void DontDestroyOnLoad(GameObject* object);
    // Moves a root object (with its subtree) into another loaded scene, as its last root.
    // False, with a warning, when the object is not a live root or the scene is not loaded.
    bool MoveGameObjectToScene(GameObject* object, Scene* scene);

    // Told of every scene once it is loaded and awake (after Awake and OnEnable, before Start),
    // with the mode it was loaded in; scenes made in code are not told. A handler may remove
    // itself, or others, while it is told.
    using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
    int AddSceneLoadedHandler(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int id);
    Scene& KeptScene() { return *keptScene; }

    // A template as a new object under `parent` (its local pose from the file), or as a root
    // of the active scene when parent is null. Null on error (logged and stored in *error).
    // A template is read and checked once and then built again from what it amounts to; its
    // file is looked at once per frame, so a template changed on disk is used from the next
    // frame on.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr,
                            std::string* error = nullptr);

    // Asset caches register a hook that drops what nothing uses; the operation runs the hooks
    // in the next frame's pending step and completes there.
    std::shared_ptr<AsyncOperation> ReleaseUnusedAssets();
    int AddReleaseHook(std::function<void()> hook);
    void RemoveReleaseHook(int id);

    // The components of every loaded scene, then of the kept scene, each scene root by root
    // depth first (the update order). Inactive objects are skipped unless asked for.
    void CollectComponents(std::vector<Component*>& out, bool includeInactive) const;
    // The objects themselves, in the same order.
    void CollectObjects(std::vector<const GameObject*>& out, bool includeInactive) const;

    // Frame steps, called by the Application.
    void ProcessPending();
    void FlushDestroys();
    // While a frame runs, destroyed objects are kept in memory until LeaveFrame, so that the
    // frame's component list never points at freed memory.
    void EnterFrame() { ++frameDepth; }
    void LeaveFrame();
    // Destroys every object of every scene, the kept one included.
    void DestroyAll();

private:
    friend class GameObject;
    struct PendingLoad;
    struct PendingUnload;

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);

    // Reads and builds a scene into a staging scene; throws ContentError.
    std::unique_ptr<Scene> BuildScene(const std::string& name, const std::string& text) const;
    std::filesystem::path ScenePath(std::string_view name) const;
    void Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    void UnloadNow(Scene* scene);
    void DestroyRoots(Scene& scene);
    void StepLoad(PendingLoad& load);

    std::filesystem::path contentRoot;
    // Templates already read: effects are made from the same few templates over and over.
    struct TemplateCache;
    std::unique_ptr<TemplateCache> templateCache;
    // Counts the frames for the template files' checks (ProcessPending).
    std::uint64_t templateFrame = 1;
    const ComponentRegistry& registry;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> keptScene;
    // The staging scene templates are built in, kept empty between builds.
    std::unique_ptr<Scene> spareStaging;
    Scene* activeScene = nullptr;

    std::vector<std::unique_ptr<PendingLoad>> loads;
    std::vector<std::unique_ptr<PendingUnload>> unloads;
    std::vector<std::shared_ptr<AsyncOperation>> releases;
    std::vector<std::pair<int, std::function<void()>>> releaseHooks;
    int nextHookId = 1;
    std::vector<std::pair<int, std::shared_ptr<SceneLoadedHandler>>> sceneLoadedHandlers;
    int nextSceneLoadedId = 1;
    void RaiseSceneLoaded(Scene& scene, LoadSceneMode mode);

    struct DestroyRequest;
    std::vector<std::unique_ptr<DestroyRequest>> destroyQueue;

    int frameDepth = 0;
    std::vector<std::unique_ptr<GameObject>> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
    std::vector<std::unique_ptr<Scene>> buriedScenes;
};

} // namespace Brasswick::Engine
