/*
 * Loads and unloads scenes, builds templates into them and runs queued destroys. Both load paths
 * build into a scene that is not live and meet in Activate, which makes it live and refreshes its
 * roots; LoadScene does so in one call, while LoadSceneAsync queues a PendingLoad that
 * ProcessPending moves on stage by stage. Unloads go through UnloadNow and DestroyRoots. Destroyed
 * objects and scenes stay in the buried lists while frameDepth is above zero, and the LeaveFrame
 * that brings it to zero frees them. Callbacks may call back into the manager, so the unload,
 * release and destroy queues are moved out before they run.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/core/StringHash.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyChanges.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneOperation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <exception>
#include <functional>
#include <string_view>

namespace Brasswick::Engine {

namespace {

constexpr float kReadProgress = 0.3f;
constexpr float kBuiltProgress = 0.9f;
// Destroys requested by OnDestroy handlers during the flush are run too, a bounded number of
// rounds; the rest waits for the next frame.
constexpr int kMaxDestroyRounds = 16;

// Adds an object's own components, then each child's subtree in order. An inactive object ends the
// walk there; its children are not even asked.
void Collect(const GameObject& object, std::vector<Component*>& out, bool includeInactive)
{
    if (!includeInactive && !object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        out.push_back(object.GetComponentAt(i));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i), out, includeInactive);
    }
}

void CollectTree(const GameObject& object, std::vector<const GameObject*>& out, bool includeInactive)
{
    if (!includeInactive && !object.ActiveInHierarchy()) {
        return;
    }
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectTree(*object.GetChild(i), out, includeInactive);
    }
}

} // namespace

// At stage 0 the file is still to be read, at 1 text is ready to build from, at 2 staged waits for
// leave to activate. Held by unique_ptr, so a reference stays good when callbacks queue more
// loads.
struct SceneManager::PendingLoad {
    std::shared_ptr<SceneOperation> operation;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int stage = 0;
    std::string text;
    std::unique_ptr<Scene> staged;
};

// UnloadNow sets scene to null when the scene goes by another route first, such as a Single load;
// the operation still completes.
struct SceneManager::PendingUnload {
    std::shared_ptr<SceneOperation> operation;
    Scene* scene = nullptr;
};

// QueueDestroy sets just one of the two handles. They read null once the target is gone, so a
// target queued twice is destroyed once.
struct SceneManager::DestroyRequest {
    ObjectRef<GameObject> object;
    ObjectRef<Component> component;
};

// Each template name's checked file (the check walks the file system), its parsed document
// and the prototype built from it, kept for as long as the file keeps its size and time of
// change. The file is looked at again once per frame at most: a template changed on disk is
// seen from the next frame on.
struct SceneManager::TemplateCache {
    struct Entry {
        std::filesystem::path file;
        std::string source;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        std::uint64_t checked = 0;
        std::shared_ptr<const nlohmann::json> document;
        std::shared_ptr<const ObjectBuilder::Prototype> prototype;
    };

    // Resolves a name once and reuses the entry. If Resolve throws, nothing is stored yet, so the
    // next request resolves the name again.
    Entry& Get(std::string_view name, const std::filesystem::path& contentRoot)
    {
        auto known = entries.find(name);
        if (known == entries.end()) {
            Entry entry;
            entry.file = ContentFile::Resolve(contentRoot / "templates", name, true);
            entry.source = "template '" + std::string(name) + "' (" + entry.file.string() + ")";
            known = entries.emplace(std::string(name), std::move(entry)).first;
        }
        return known->second;
    }
    // Forgets what was read of the file when it changed or went away since it was read, once
    // per frame (`frame` counts from 1).
    void Check(Entry& entry, std::uint64_t frame) const
    {
        // With twenty calls in frame 7, the first stores 7 and looks at the disk; the other
        // nineteen stop here.
        if (entry.checked == frame) return;
        entry.checked = frame;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(entry.file, error);
        const std::filesystem::file_time_type written =
            error ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(entry.file, error);
        // An error counts as a change: both cached forms go, so the next build has to read the
        // file, and that is where a missing one is reported.
        if (error || size != entry.size || written != entry.written) {
            entry.document.reset();
            entry.prototype.reset();
            entry.size = error ? 0 : size;
            entry.written = written;
        }
    }
    // The parsed file, read when it was not yet; throws ContentError.
    const std::shared_ptr<const nlohmann::json>& Document(Entry& entry, const ObjectBuilder& builder) const
    {
        if (!entry.document) {
            entry.document = std::make_shared<const nlohmann::json>(builder.Parse(ContentFile::Read(entry.file)));
        }
        return entry.document;
    }

    StringMap<Entry> entries;
};

SceneManager::SceneManager(std::filesystem::path contentRoot, const ComponentRegistry& registry)
    : contentRoot(std::move(contentRoot)), templateCache(std::make_unique<TemplateCache>()), registry(registry),
      keptScene(std::make_unique<Scene>(kKeptSceneName, this))
{
    // Live from the start, so objects moved here can be active. It is held apart from scenes, so
    // name lookups and unloads do not find it.
    keptScene->live = true;
}

SceneManager::~SceneManager()
{
    DestroyAll();
    // The manager may be destroyed with a frame still open; zeroing the depth makes LeaveFrame
    // free the buried lists whatever the count was.
    frameDepth = 0;
    LeaveFrame();
}

std::filesystem::path SceneManager::ScenePath(std::string_view name) const
{
    return ContentFile::Resolve(contentRoot / "scenes", name, false);
}

std::unique_ptr<Scene> SceneManager::BuildScene(const std::string& name, const std::string& text) const
{
    std::string source = "scene '" + name + "' (" + (contentRoot / "scenes" / (name + ".json")).string() + ")";
    // The scene has its manager but is not live, so its objects stay asleep until Activate. If
    // building throws, this pointer frees what was made so far.
    auto staged = std::make_unique<Scene>(name, const_cast<SceneManager*>(this));
    ObjectBuilder builder(registry, source);
    builder.SetTemplateFolder(contentRoot / "templates");
    try {
        builder.BuildScene(builder.Parse(text), *staged);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        // LoadScene and StepLoad catch ContentError alone, so other failures are turned into one
        // that names the file.
        throw ContentError(source + ": " + error.what());
    }
    return staged;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode, std::string* error)
{
    std::unique_ptr<Scene> staged;
    try {
        std::string text = ContentFile::Read(ScenePath(name));
        staged = BuildScene(std::string(name), text);
    } catch (const ContentError& failure) {
        std::string message = std::string("LoadScene: ") + failure.what();
        Log::Error(message);
        if (error) {
            *error = message;
        }
        return nullptr;
    }
    // Reading and building are both done by now, so a failure has returned above with the loaded
    // scenes untouched, even in Single mode.
    Scene* scene = staged.get();
    Activate(std::move(staged), mode);
    RaiseSceneLoaded(*scene, mode);
    return scene;
}

// Only queues the load. The name is not checked here, so a bad one shows later as a failed
// operation.
std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    auto load = std::make_unique<PendingLoad>();
    load->operation = std::make_shared<SceneOperation>(std::string(name));
    load->name = std::string(name);
    load->mode = mode;
    auto operation = load->operation;
    loads.push_back(std::move(load));
    return operation;
}

// Runs one stage per call, which spreads the work over frames. The stage moves on only after its
// work succeeded.
void SceneManager::StepLoad(PendingLoad& load)
{
    try {
        if (load.stage == 0) {
            load.text = ContentFile::Read(ScenePath(load.name));
            load.stage = 1;
            load.operation->SetProgress(kReadProgress);
            return;
        }
        if (load.stage == 1) {
            load.staged = BuildScene(load.name, load.text);
            load.text.clear();
            load.stage = 2;
            load.operation->SetProgress(kBuiltProgress);
            return;
        }
    } catch (const ContentError& failure) {
        std::string message = std::string("LoadSceneAsync: ") + failure.what();
        Log::Error(message);
        load.staged.reset();
        load.operation->Fail(message);
        return;
    }
    if (load.operation->AllowSceneActivation()) {
        Scene* scene = load.staged.get();
        Activate(std::move(load.staged), load.mode);
        RaiseSceneLoaded(*scene, load.mode);
        // Completed last, so whoever waits on the operation finds the scene awake and the handlers
        // told.
        load.operation->Complete();
    }
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode)
{
    // The old scenes go before the new one is listed, or it would be unloaded with them. Taking
    // the front each time holds up when callbacks change the list. With A and B loaded and A
    // active, A goes and B becomes active, then B goes and activeScene is null.
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty()) {
            UnloadNow(scenes.front().get());
        }
    }
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    raw->live = true;
    if (!activeScene || mode == LoadSceneMode::Single) {
        activeScene = raw;
    }
    // Indexed, with the size read each turn, because callbacks woken here may add roots and so
    // move the vector's storage.
    for (std::size_t i = 0; i < raw->roots.size(); ++i) {
        raw->roots[i]->RefreshActive();
    }
}

void SceneManager::UnloadNow(Scene* scene)
{
    auto it = std::find_if(scenes.begin(), scenes.end(),
                           [scene](const std::unique_ptr<Scene>& entry) { return entry.get() == scene; });
    // Also the way out for a scene already taken from the list. Up to here the pointer is only
    // compared, so a stale one is not followed.
    if (it == scenes.end()) {
        return;
    }
    EnterFrame();
    std::unique_ptr<Scene> owned = std::move(*it);
    // Delisted before its objects are destroyed: their callbacks no longer find this scene in the
    // list, and a nested unload of it returns at once.
    scenes.erase(it);
    for (auto& unload : unloads) {
        if (unload->scene == scene) {
            unload->scene = nullptr;
        }
    }
    if (activeScene == scene) {
        activeScene = scenes.empty() ? nullptr : scenes.front().get();
    }
    DestroyRoots(*scene);
    // Buried objects can still refer to their scene, so it is buried too; LeaveFrame frees scenes
    // last.
    buriedScenes.push_back(std::move(owned));
    LeaveFrame();
}

void SceneManager::DestroyRoots(Scene& scene)
{
    EnterFrame();
    // Not live any more: everything reads inactive (OnDisable), then each root is destroyed.
    bool wasLive = scene.live;
    scene.live = false;
    for (std::size_t i = 0; i < scene.roots.size(); ++i) {
        scene.roots[i]->RefreshActive();
    }
    // Front first; each root leaves an empty slot instead of shifting the others down.
    const bool wasTearingDown = scene.tearingDown;
    scene.tearingDown = true;
    // The size is read each turn, so roots that callbacks append are destroyed too. With three
    // roots tornDown goes 0, 1, 2, 3 and the loop ends.
    while (scene.tornDown < scene.roots.size()) {
        GameObject* front = scene.roots[scene.tornDown].get();
        GameObject::DestroyImmediate(front);
        // If front still fills its slot after DestroyImmediate, tornDown has to advance here, or
        // the loop would meet the same object again and again.
        if (scene.tornDown < scene.roots.size() && scene.roots[scene.tornDown].get() == front) {
            // Already being torn down further up the stack; take it out here.
            buriedObjects.push_back(std::move(scene.roots[scene.tornDown]));
            ++scene.tornDown;
        }
    }
    scene.tearingDown = wasTearingDown;
    // A nested teardown of the same scene leaves the slots alone, since the outer loop still
    // indexes them and clears them when it ends.
    if (!scene.tearingDown) {
        scene.roots.clear();
        scene.tornDown = 0;
    }
    // Put back for the kept scene, which outlives DestroyAll; an unloaded scene is buried by
    // UnloadNow.
    scene.live = wasLive;
    LeaveFrame();
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    auto operation = std::make_shared<SceneOperation>(std::string(name));
    Scene* scene = nullptr;
    for (const auto& entry : scenes) {
        // Scenes may share a name, and one already waiting is passed over. With two of the name
        // loaded, the first call queues one, the second call the other, and a third fails.
        bool queued = std::any_of(unloads.begin(), unloads.end(),
                                  [&](const std::unique_ptr<PendingUnload>& u) { return u->scene == entry.get(); });
        if (entry->Name() == name && !queued) {
            scene = entry.get();
            break;
        }
    }
    if (!scene) {
        std::string message = "UnloadSceneAsync: scene '" + std::string(name) + "' is not loaded";
        Log::Error(message);
        operation->Fail(message);
        return operation;
    }
    auto unload = std::make_unique<PendingUnload>();
    unload->operation = operation;
    unload->scene = scene;
    unloads.push_back(std::move(unload));
    return operation;
}

Scene* SceneManager::CreateScene(std::string name)
{
    auto scene = std::make_unique<Scene>(std::move(name), this);
    Scene* raw = scene.get();
    // Additive leaves the loaded scenes in place; the new one becomes active only if no scene was.
    Activate(std::move(scene), LoadSceneMode::Additive);
    return raw;
}

bool SceneManager::IsLoaded(std::string_view name) const
{
    return GetSceneByName(name) != nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    for (const auto& scene : scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> result;
    result.reserve(scenes.size());
    for (const auto& scene : scenes) {
        result.push_back(scene.get());
    }
    return result;
}

// Null and the kept scene match no entry, so activeScene keeps its value for them.
bool SceneManager::SetActiveScene(Scene* scene)
{
    for (const auto& entry : scenes) {
        if (entry.get() == scene) {
            activeScene = scene;
            return true;
        }
    }
    return false;
}

void SceneManager::DontDestroyOnLoad(GameObject* object)
{
    if (!object || !object->LifetimeToken()->IsAlive() || object->GetScene() == keptScene.get()) {
        return;
    }
    if (object->Parent()) {
        Log::Warning("DontDestroyOnLoad: '" + object->Name() + "' is not a root object; it stays where it is");
        return;
    }
    // Detach hands over ownership, which keeps object valid until AttachTo takes it.
    std::unique_ptr<GameObject> self = object->Detach();
    if (!self) {
        return;
    }
    object->AttachTo(nullptr, keptScene.get(), std::move(self), keptScene->roots.size());
    object->RefreshActive();
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene)
{
    if (!object || !object->LifetimeToken()->IsAlive()) {
        Log::Warning("MoveGameObjectToScene: no live object to move");
        return false;
    }
    // The kept scene is not in scenes, so it is tested apart. Only pointers are compared, so scene
    // is not followed before it is known to be loaded.
    const bool loaded = scene && (scene == keptScene.get() ||
                                  std::any_of(scenes.begin(), scenes.end(),
                                              [scene](const std::unique_ptr<Scene>& entry) { return entry.get() == scene; }));
    if (!loaded) {
        Log::Warning("MoveGameObjectToScene: '" + object->Name() + "' stays where it is: the scene is not loaded");
        return false;
    }
    if (object->Parent()) {
        Log::Warning("MoveGameObjectToScene: '" + object->Name() + "' is not a root object; it stays where it is");
        return false;
    }
    if (object->GetScene() == scene) {
        return true;
    }
    // Told while the object is still in its old scene, and again once it is in the new one.
    HierarchyChanges::Moved(*object);
    std::unique_ptr<GameObject> self = object->Detach();
    if (!self) {
        return false;
    }
    object->AttachTo(nullptr, scene, std::move(self), scene->roots.size());
    object->RefreshActive();
    HierarchyChanges::Moved(*object);
    return true;
}

int SceneManager::AddSceneLoadedHandler(SceneLoadedHandler handler)
{
    const int id = nextSceneLoadedId++;
    // Held by shared_ptr: RaiseSceneLoaded copies the list, and that copy keeps a handler alive
    // while it removes itself.
    sceneLoadedHandlers.emplace_back(id, std::make_shared<SceneLoadedHandler>(std::move(handler)));
    return id;
}

void SceneManager::RemoveSceneLoadedHandler(int id)
{
    std::erase_if(sceneLoadedHandlers, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::RaiseSceneLoaded(Scene& scene, LoadSceneMode mode)
{
    // A copy, so that handlers may come and go while they are told; one removed before its turn
    // is not told.
    const auto handlers = sceneLoadedHandlers;
    for (const auto& [id, handler] : handlers) {
        const bool stillThere = std::any_of(sceneLoadedHandlers.begin(), sceneLoadedHandlers.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere && *handler) {
            (*handler)(scene, mode);
        }
    }
}

GameObject* SceneManager::Instantiate(std::string_view templatePath, GameObject* parent, std::string* error)
{
    auto fail = [&](const std::string& message) -> GameObject* {
        Log::Error(message);
        if (error) {
            *error = message;
        }
        return nullptr;
    };
    if (parent && !parent->LifetimeToken()->IsAlive()) {
        return fail("Instantiate '" + std::string(templatePath) + "': the parent is destroyed");
    }
    // Under a parent the object goes to the parent's scene, which need not be the active one.
    Scene* target = parent ? parent->GetScene() : activeScene;
    if (!target) {
        return fail("Instantiate '" + std::string(templatePath) + "': no active scene to put it in");
    }
    // Built in a staging scene that never wakes, so nothing runs before the whole tree exists.
    // One is kept from build to build; a build inside another one gets a fresh one.
    std::unique_ptr<Scene> held = spareStaging ? std::move(spareStaging) : std::make_unique<Scene>("template", nullptr);
    // Runs on the failing ways out too. Until then spareStaging is empty, so a nested Instantiate
    // makes its own scene and leaves it as the spare; the outer one then finds the place taken and
    // lets its own go. Must be declared after held, so that it runs before held is destroyed.
    struct GiveBack {
        std::unique_ptr<Scene>& spare;
        std::unique_ptr<Scene>& held;
        ~GiveBack()
        {
            held->roots.clear();  // what a failed build left
            if (!spare) spare = std::move(held);
        }
    } giveBack{spareStaging, held};
    Scene& staging = *held;
    GameObject* root = nullptr;
    try {
        TemplateCache::Entry& entry = templateCache->Get(templatePath, contentRoot);
        // Has to come before prototype is looked at, since it drops one whose file changed.
        templateCache->Check(entry, templateFrame);
        try {
            if (entry.prototype) {
                root = ObjectBuilder::BuildFromPrototype(registry, *entry.prototype, staging);
            } else {
                ObjectBuilder builder(registry, entry.source);
                builder.SetTemplateFolder(contentRoot / "templates");
                root = builder.BuildTemplate(templateCache->Document(entry, builder), staging, entry.prototype);
            }
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& failure) {
            throw ContentError(entry.source + ": " + failure.what());
        }
    } catch (const ContentError& failure) {
        return fail(std::string("Instantiate: ") + failure.what());
    }
    // Taken out of the staging scene here, or GiveBack would destroy it on the way out.
    std::unique_ptr<GameObject> owned = root->Detach();
    std::size_t end = parent ? parent->ChildCount() : target->RootCount();
    root->AttachTo(parent, target, std::move(owned), end);
    root->GetTransform().MarkDirty();
    root->RefreshActive();
    return root;
}

std::shared_ptr<AsyncOperation> SceneManager::ReleaseUnusedAssets()
{
    auto operation = std::make_shared<AsyncOperation>();
    releases.push_back(operation);
    return operation;
}

int SceneManager::AddReleaseHook(std::function<void()> hook)
{
    int id = nextHookId++;
    releaseHooks.emplace_back(id, std::move(hook));
    return id;
}

void SceneManager::RemoveReleaseHook(int id)
{
    std::erase_if(releaseHooks, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::CollectComponents(std::vector<Component*>& out, bool includeInactive) const
{
    // Past the slots a teardown has emptied (the kept scene's, while the manager shuts down).
    for (const auto& scene : scenes) {
        for (std::size_t i = scene->tornDown; i < scene->roots.size(); ++i) {
            Collect(*scene->roots[i], out, includeInactive);
        }
    }
    for (std::size_t i = keptScene->tornDown; i < keptScene->roots.size(); ++i) {
        Collect(*keptScene->roots[i], out, includeInactive);
    }
}

void SceneManager::CollectObjects(std::vector<const GameObject*>& out, bool includeInactive) const
{
    for (const auto& scene : scenes) {
        // Slots before tornDown are empty and must not be dereferenced: with five slots and two
        // torn down, i runs from 2 to 4.
        for (std::size_t i = scene->tornDown; i < scene->roots.size(); ++i) {
            CollectTree(*scene->roots[i], out, includeInactive);
        }
    }
    for (std::size_t i = keptScene->tornDown; i < keptScene->roots.size(); ++i) {
        CollectTree(*keptScene->roots[i], out, includeInactive);
    }
}

void SceneManager::ProcessPending()
{
    // Templates changed on disk are seen from this frame on.
    ++templateFrame;
    // Requests made by callbacks during this step wait for the next frame.
    auto currentUnloads = std::move(unloads);
    unloads.clear();
    for (auto& unload : currentUnloads) {
        if (unload->scene) {
            UnloadNow(unload->scene);
        }
        unload->operation->Complete();
    }

    // Loads queued by callbacks sit past loadCount and wait for the next step; the second bound
    // covers a list that shrank meanwhile.
    std::size_t loadCount = loads.size();
    for (std::size_t i = 0; i < loadCount && i < loads.size(); ++i) {
        StepLoad(*loads[i]);
    }
    std::erase_if(loads, [](const std::unique_ptr<PendingLoad>& load) { return load->operation->IsDone(); });

    auto currentReleases = std::move(releases);
    releases.clear();
    if (!currentReleases.empty()) {
        // A copy, so hooks may add or remove hooks; unlike a scene handler, one removed during the
        // round still runs. Three waiting requests share a single run, then all three complete.
        auto hooks = releaseHooks;
        for (auto& [id, hook] : hooks) {
            hook();
        }
        for (auto& operation : currentReleases) {
            operation->Complete();
        }
    }
}

void SceneManager::QueueDestroy(GameObject* object)
{
    auto request = std::make_unique<DestroyRequest>();
    request->object = object;
    destroyQueue.push_back(std::move(request));
}

void SceneManager::QueueDestroy(Component* component)
{
    auto request = std::make_unique<DestroyRequest>();
    request->component = component;
    destroyQueue.push_back(std::move(request));
}

void SceneManager::FlushDestroys()
{
    // Requests made by a batch land in the emptied queue and form the next round. In a chain of 20
    // objects where each destroy queues the next, 16 go now and 4 in the next flush.
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue.empty(); ++round) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& request : batch) {
            if (GameObject* object = request->object.Get()) {
                GameObject::DestroyImmediate(object);
            } else if (Component* component = request->component.Get()) {
                GameObject::DestroyImmediate(component);
            }
        }
    }
}

// Takes ownership either way. Inside a frame the object waits for LeaveFrame; outside one the
// parameter is its last owner and frees it.
void SceneManager::Bury(std::unique_ptr<GameObject> object)
{
    if (frameDepth > 0 && object) {
        buriedObjects.push_back(std::move(object));
    }
}

void SceneManager::Bury(std::unique_ptr<Component> component)
{
    if (frameDepth > 0 && component) {
        buriedComponents.push_back(std::move(component));
    }
}

// Frames nest, and only the outermost frees. An unload in a running frame counts 1, then 2 in
// UnloadNow, 3 in DestroyRoots and back to 1, so its objects stay until the frame itself ends.
// Called at 0, it frees without going negative.
void SceneManager::LeaveFrame()
{
    if (frameDepth > 0) {
        --frameDepth;
    }
    if (frameDepth == 0) {
        buriedComponents.clear();
        buriedObjects.clear();
        buriedScenes.clear();
    }
}

void SceneManager::DestroyAll()
{
    auto pendingLoads = std::move(loads);
    loads.clear();
    // Failed rather than dropped, so callers waiting on an operation get an outcome.
    for (auto& load : pendingLoads) {
        load->operation->Fail("scene '" + load->name + "': the scene manager shut down before it loaded");
    }
    while (!scenes.empty()) {
        UnloadNow(scenes.back().get());
    }
    auto pendingUnloads = std::move(unloads);
    unloads.clear();
    // Their scenes are gone by now, which is what they asked for, so they complete instead of
    // failing.
    for (auto& unload : pendingUnloads) {
        unload->operation->Complete();
    }
    // Last, so kept objects outlast those of the loaded scenes; destroy requests still queued
    // after this are dropped unrun.
    DestroyRoots(*keptScene);
    destroyQueue.clear();
}

} // namespace Brasswick::Engine
