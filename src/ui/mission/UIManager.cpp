#include "ui/mission/UIManager.h"

#include "ui/mission/IUIElement.h"

#include "framework/camera/CameraShake.h"
#include "framework/input/InputManager.h"
#include "hub/UIStarhold.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObjectPath.h"
#include "saves/GameLoadSaveState.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "saves/TaskSaveGame.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UILoading.h"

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
    if (!object) return nullptr;
    T* found = object->GetComponent<T>();
    if (!found) {
        Log::Warning(std::string("[UIManager] field '") + field + "': \"" + path + "\" has no " + type
                     + "; what needs it is skipped");
    }
    return found;
}

// The window of type T from the manager, or a warning naming what is missing.
template <class T>
T* MissionWindow(UIWindowManager& manager, const char* name)
{
    T* window = manager.GetWindow<T>();
    if (!window) {
        Log::Warning(std::string("[UIManager] the window manager has no ") + name + " window; it is not set up");
    }
    return window;
}

// Starts the switch on the loading screen, where it outlives the mission's scenes.
void StartSwitch(const Boot::GameStateConfig::State& to, std::function<void()> onUnloaded, bool show)
{
    UILoading* loading = UILoading::Instance();
    if (!loading) {
        Log::Error("[UIManager] no loading screen is loaded; the state switch is not started");
        return;
    }
    loading->StartRoutine(UILoading::CrtGoTo(to, std::move(onUnloaded), show));
}

void QuitApplication()
{
    if (Application* app = Application::Current()) app->RequestQuit();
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

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::LoadFields(const FieldReader& fields)
{
    refContainerHudBattlePath = fields.GetString("refContainerHudBattle", "");
    refContainerHudExploPath = fields.GetString("refContainerHudExplo", "");
    refWindowManagerPath = fields.GetString("refWindowManager", "");
    refCameraShakerPath = fields.GetString("refCameraShaker", "");
}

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
    Register();
    cameraShake = Carried<Brasswick::Camera::CameraShake>(FindField("refCameraShaker", refCameraShakerPath),
                                                          "refCameraShaker", refCameraShakerPath, "CameraShake");
    containerHudBattle = Carried<UIHudContainer>(FindField("refContainerHudBattle", refContainerHudBattlePath),
                                                 "refContainerHudBattle", refContainerHudBattlePath, "UIHudContainer");
    containerHudExplo = Carried<UIHudContainer>(FindField("refContainerHudExplo", refContainerHudExploPath),
                                                "refContainerHudExplo", refContainerHudExploPath, "UIHudContainer");
    const std::vector<Canvas*> canvases = GetGameObject()->GetComponentsInChildren<Canvas>(true);
    canvas = canvases.empty() ? nullptr : canvases.front();
    InitializeElements();
    if (UIWindowManager* manager = windowManager.Get()) {
        manager->Initialize([] { ::Cindral::Hub::UIStarhold::isLocked = false; });
        SetupWindows();
    }
    ShaderGlobals::SetGlobalFloat(kHubLumivell, 1.0f);
}

void UIManager::SetupWindows()
{
    UIWindowManager* manager = windowManager.Get();
    if (auto* pause = MissionWindow<UIWindowMenuPauseDungeon>(*manager, "pause")) {
        pause->Setup(
            manager,
            [manager] {
                manager->Close();
                Brasswick::Input::InputManager::SetProviderActive(true);
            },
            [this](bool ironman) {
                if (!SaveBeforeLeaving(ironman)) return;
                StartSwitch(Boot::GameStateConfig::mainMenu, {}, true);
            },
            [this](bool ironman) {
                if (!SaveBeforeLeaving(ironman)) return;
                QuitApplication();
            });
    }
    auto reopenPause = [this] { OpenPause(); };
    if (auto* window = MissionWindow<UIWindowSaveGame>(*manager, "save")) {
        window->Setup(
            manager, reopenPause,
            [](const std::shared_ptr<SaveState>& state) {
                SaveResult result;
                Saves::TaskSaveGame::Save(SaveState::Data::TYPE::NORMAL,
                                          state ? std::optional<int>(state->data.index) : std::nullopt, result);
                return result;
            },
            [] {
                SaveResult result;
                Saves::TaskSaveGame::Save(SaveState::Data::TYPE::NORMAL, Saves::SaveManager::GetLastUnusedIndex(),
                                          result);
                return result;
            });
    }
    if (auto* window = MissionWindow<UIWindowLoadGame>(*manager, "load")) {
        window->Setup(manager, reopenPause, [this, manager](const std::shared_ptr<SaveState>& state) {
            manager->Close();
            Load(state);
        });
    }
    if (auto* window = MissionWindow<UIWindowSettings>(*manager, "settings")) window->Setup(manager, reopenPause);
    if (auto* window = MissionWindow<UIWindowSettingsConsole>(*manager, "console settings")) {
        window->Setup(manager, reopenPause);
    }
    if (auto* window = MissionWindow<UIWindowDifficultySettings>(*manager, "difficulty")) {
        window->Setup(reopenPause, reopenPause);
    }
}

void UIManager::OpenPause()
{
    if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowMenuPauseDungeon>();
}

bool UIManager::SaveBeforeLeaving(bool ironman)
{
    if (!ironman) return true;
    SaveState* current = Saves::SaveManager::Get();
    SaveResult result;
    Saves::TaskSaveGame::Save(SaveState::Data::TYPE::NORMAL,
                              current ? std::optional<int>(current->data.index) : std::nullopt, result);
    if (result.state != SaveResult::STATE::FAIL) return true;
    // Leaving now would lose the run: the player stays, told why, and goes back to the pause menu.
    Log::Warning("[UIManager] the ironman save before leaving failed: " + result.error);
    OpenInfo(LocalizationManager::Translate(kInfoTitle),
             Boot::I2LocalizationManager::TranslateAndFormat(kSaveFailedMessage, {result.error}), [this] { OpenPause(); });
    return false;
}

void UIManager::OpenInfo(const std::string& title, const std::string& message, std::function<void()> onValidate)
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager) {
        Log::Warning("[UIManager] no window manager to show \"" + message + "\"");
        return;
    }
    if (auto* window = manager->Open<UIWindowInfo>()) window->Setup(title, message, std::move(onValidate));
}

void UIManager::Load(std::shared_ptr<SaveState> saveState)
{
    loadSaveState = std::move(saveState);
    UILoading::Show(kLoadingFade, [self = ObjectRef<UIManager>(this)] {
        UIManager* root = self.Get();
        return root ? CrtLoad(self) : Routine();
    });
}

Routine UIManager::CrtLoad(ObjectRef<UIManager> self)
{
    co_yield nullptr;
    // The loading screen runs this: the mission's interface may have gone in the meantime.
    UIManager* root = self.Get();
    if (!root || !root->loadSaveState) co_return;
    const int index = root->loadSaveState->data.index;
    SaveResult result;
    Boot::GameLoadSaveState::Load(index, result);
    const SaveState* loaded = result.state == SaveResult::STATE::FAIL ? nullptr : Saves::SaveManager::Get();
    const bool toHub = loaded && loaded->IsState(SaveState::Data::STATE::STARHOLD);
    const bool toMission = loaded
        && (loaded->IsState(SaveState::Data::STATE::DUNGEON) || loaded->IsState(SaveState::Data::STATE::BATTLE));
    if (!toHub && !toMission) {
        const std::string error = loaded ? "unknown saved state " + std::to_string(static_cast<int>(loaded->data.state))
                                         : result.error;
        root->OpenInfo(LocalizationManager::Translate(kInfoTitle),
                       Boot::I2LocalizationManager::TranslateAndFormat(kLoadFailedMessage, {error}), [] {
                           if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowLoadGame>();
                       });
        UILoading::Hide(kLoadingFade);
        co_return;
    }
    if (toHub) {
        StartSwitch(Boot::GameStateConfig::meta, {}, false);
    } else {
        StartSwitch(Boot::GameStateConfig::dungeon, [] { Exploration::DungeonManager::isLoadingSave = true; }, false);
    }
}

void UIManager::Register()
{
    uis.clear();
    for (IUIElement* element : GetGameObject()->GetComponentsInChildren<IUIElement>(true)) {
        uis.push_back({element, dynamic_cast<Brasswick::Engine::Component*>(element)});
    }
}

void UIManager::InitializeElements()
{
    // Copied: a screen's start may destroy another's object.
    const std::vector<Entry> entries = uis;
    for (const Entry& entry : entries) {
        if (!entry.owner.Get()) continue;
        entry.element->Initialize();
        if (entry.owner.Get()) entry.element->Hide();
    }
}

void UIManager::OnDestroy()
{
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
    std::vector<IUIElement*> live;
    for (const Entry& entry : uis) {
        if (entry.owner.Get()) live.push_back(entry.element);
    }
    return live;
}

} // namespace Cindral::Dungeon::UI
