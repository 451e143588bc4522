/*
 * Turns the scene fields of the interface root into static handles and keeps a static registry of
 * the screens found under it. Awake sets the order: window manager, registry, camera shake, HUD
 * layers and canvas come first, then each screen's Initialize and Hide, so a screen's start code
 * can already use GetUI and the other statics. The pause windows are wired after the screens, and
 * only if a window manager was found. Each registry entry pairs a raw interface pointer with a
 * handle to its component, and the handle is tested before the pointer is used.
 */
#include "ui/mission/UIManager.h"

#include "ui/mission/IUIElement.h"

#include "framework/camera/CameraShake.h"
#include "framework/input/InputManager.h"
#include "hub/UIStarhold.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObjectPath.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "saves/TaskSaveGame.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/UIPauseMenuWindows.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Saves::SaveResult;
using Saves::SaveState;

namespace {

// A component the field's object carries, or a warning naming the field and the type.
template <class T>
T* Carried(GameObject* object, const char* field, const std::string& path, const char* type)
{
    // FindField has already reported a null object, so only a missing component is logged here.
    if (!object) return nullptr;
    T* found = object->GetComponent<T>();
    if (!found) {
        Log::Warning(std::string("[UIManager] field '") + field + "': \"" + path + "\" has no " + type
                     + "; what needs it is skipped");
    }
    return found;
}

} // namespace

UIHud* UIManager::AddHud(UIHudContainer* container, std::string_view hudTemplate, Brasswick::Engine::GameObject* target,
                         Brasswick::Engine::Camera* camera)
{
    return container ? container->Add(hudTemplate, target, camera) : nullptr;
}

UIHud* UIManager::AddHud(UIHudContainer* container, std::string_view hudTemplate, glm::vec3 position,
                         Brasswick::Engine::Camera* camera)
{
    return container ? container->Add(hudTemplate, position, camera) : nullptr;
}

void UIManager::RemoveHud(UIHudContainer* container, Brasswick::Engine::GameObject* hud)
{
    if (container) container->Remove(hud);
}

// The helper gets two callbacks, one to open the pause window and one to save under an optional
// index and return the result. Its window manager follows in SetupWindows, because the scene field
// is not resolved until Awake.
UIManager::UIManager()
    : pauseWindows(std::make_unique<UIPauseMenuWindows>(*this, "UIManager", [this] { OpenPause(); },
                                                        [](std::optional<int> index) {
                                                            // The mission writes through its save task.
                                                            SaveResult result;
                                                            Saves::TaskSaveGame::Save(SaveState::Data::TYPE::NORMAL,
                                                                                      index, result);
                                                            return result;
                                                        }))
{
}
// Defined here, where UIPauseMenuWindows is a complete type: the unique_ptr needs that to delete
// it, and the header only declares the class.
UIManager::~UIManager() = default;

void UIManager::LoadFields(const FieldReader& fields)
{
    refContainerHudBattlePath = fields.GetString("refContainerHudBattle", "");
    refContainerHudExploPath = fields.GetString("refContainerHudExplo", "");
    refWindowManagerPath = fields.GetString("refWindowManager", "");
    refCameraShakerPath = fields.GetString("refCameraShaker", "");
}

// Tells an empty path from one that matches nothing, with a warning for each; an object found
// without the wanted component is left to Carried.
GameObject* UIManager::FindField(const char* field, const std::string& path)
{
    if (path.empty()) {
        Log::Warning(std::string("[UIManager] field '") + field + "' is not set; what needs it is skipped");
        return nullptr;
    }
    GameObject* found = UIObjectPath::Find(*GetGameObject(), path);
    if (!found) {
        Log::Warning(std::string("[UIManager] field '") + field + "': nothing at \"" + path
                     + "\"; what needs it is skipped");
    }
    return found;
}

void UIManager::Awake()
{
    windowManager = Carried<UIWindowManager>(FindField("refWindowManager", refWindowManagerPath), "refWindowManager",
                                             refWindowManagerPath, "UIWindowManager");
    // Comes before any Initialize, so a screen's start code can also find screens later in the
    // hierarchy, though those are not initialised yet.
    Register();
    cameraShake = Carried<Brasswick::Camera::CameraShake>(FindField("refCameraShaker", refCameraShakerPath),
                                                          "refCameraShaker", refCameraShakerPath, "CameraShake");
    containerHudBattle = Carried<UIHudContainer>(FindField("refContainerHudBattle", refContainerHudBattlePath),
                                                 "refContainerHudBattle", refContainerHudBattlePath, "UIHudContainer");
    containerHudExplo = Carried<UIHudContainer>(FindField("refContainerHudExplo", refContainerHudExploPath),
                                                "refContainerHudExplo", refContainerHudExploPath, "UIHudContainer");
    // As in Register, true includes inactive objects, so the canvas chosen may be one that is
    // switched off.
    const std::vector<Canvas*> canvases = GetGameObject()->GetComponentsInChildren<Canvas>(true);
    canvas = canvases.empty() ? nullptr : canvases.front();
    InitializeElements();
    if (UIWindowManager* manager = windowManager.Get()) {
        // The callback releases the hub's static lock flag when the window manager calls it.
        manager->Initialize([] { ::Cindral::Hub::UIStarhold::isLocked = false; });
        SetupWindows();
    }
    ShaderGlobals::SetGlobalFloat(kHubLumivell, 1.0f);
}

void UIManager::SetupWindows()
{
    // Needs a live window manager: Awake makes the call only after testing for one, and the lambda
    // below keeps the raw pointer.
    UIWindowManager* manager = windowManager.Get();
    pauseWindows->SetManager(manager);
    // Leaving the pause takes both steps: without the second, the input provider would keep
    // whatever state it had while the window was open.
    pauseWindows->SetupPause(pauseWindows->Window<UIWindowMenuPauseDungeon>(), [manager] {
        manager->Close();
        Brasswick::Input::InputManager::SetProviderActive(true);
    });
    pauseWindows->SetupWindows();
}

void UIManager::OpenPause()
{
    if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowMenuPauseDungeon>();
}

void UIManager::Load(std::shared_ptr<SaveState> saveState) { pauseWindows->Load(std::move(saveState)); }

void UIManager::Register()
{
    // Makes a repeated call rebuild the registry instead of listing each screen twice.
    uis.clear();
    for (IUIElement* element : GetGameObject()->GetComponentsInChildren<IUIElement>(true)) {
        // IUIElement is not itself a Component, so the cast goes sideways to the other base of the
        // same object, as with UIMeta, which derives from both. An element that is no Component
        // gets a null owner, and the readers then skip it.
        uis.push_back({element, dynamic_cast<Brasswick::Engine::Component*>(element)});
    }
}

void UIManager::InitializeElements()
{
    // Copied: a screen's start may destroy another's object.
    const std::vector<Entry> entries = uis;
    for (const Entry& entry : entries) {
        // Tested at each turn, not once up front: with screens A, B and C, if A's Initialize
        // destroys C, C's handle is empty by its turn and neither call is made on it.
        if (!entry.owner.Get()) continue;
        entry.element->Initialize();
        // Tested again because Initialize may have destroyed the screen's own object. Each screen
        // is hidden before the next one starts, so a screen that an earlier one has shown is
        // hidden on its own turn.
        if (entry.owner.Get()) entry.element->Hide();
    }
}

void UIManager::OnDestroy()
{
    // The statics outlive this component, so anything not cleared here would carry over into the
    // next mission; pauseWindows is a plain member and goes with the object.
    ControllerManager::SetControllerHelper(nullptr);
    cameraShake.Reset();
    uis.clear();
    containerHudBattle.Reset();
    containerHudExplo.Reset();
    windowManager.Reset();
    canvas.Reset();
}

std::vector<IUIElement*> UIManager::Elements()
{
    // Built anew on each call. The pointers returned carry no handle, so they are good only while
    // the screens live; call again rather than keep them.
    std::vector<IUIElement*> live;
    for (const Entry& entry : uis) {
        if (entry.owner.Get()) live.push_back(entry.element);
    }
    return live;
}

} // namespace Cindral::Dungeon::UI
