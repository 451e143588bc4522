#include "hub/UIStarhold.h"

#include "config/AssetBundleHelper.h"
#include "entities/CindralLibrary.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/IStarholdWindow.h"
#include "hub/TutoLauncher.h"
#include "hub/UIStarholdAwakeningGauge.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdNavButton.h"
#include "hub/UIStarholdResources.h"
#include "hub/UIStarholdStoryManager.h"
#include "hub/UIStarholdWindowMission.h"
#include "platform/core/Log.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/scene/FieldReader.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIActionQueue.h"

#include <vector>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;

namespace {

constexpr const char* kFieldNames[] = {"navButtonDefault", "HUD", "refStoryManager", "refTutoLauncher", "refUiCamera",
                                       "refUiResources", "refUiForgewrightMission", "refUiNav", "awakeningGauge"};

Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// A field names an object below the root or, for the parts that live beside it (the HUD, the
// windows and the shared widgets, which the root's first frame must not hide), a path from a
// root of the scene.
GameObject* FindObject(const GameObject& owner, const std::string& path)
{
    if (path.empty()) return nullptr;
    if (GameObject* below = ChildPath::FindObject(owner, path)) return below;
    return Brasswick::Engine::UIObjectPath::Find(owner, path);
}

template <class T>
T* FindPart(const GameObject& owner, const std::string& path)
{
    GameObject* object = FindObject(owner, path);
    return object ? object->GetComponent<T>() : nullptr;
}

void CheckObject(const Brasswick::Engine::FieldReader& fields, const GameObject& owner, std::string_view field,
                 const std::string& path)
{
    if (!path.empty() && !FindObject(owner, path)) {
        fields.Fail(field, "no object '" + path + "' below '" + owner.Name() + "' nor in its scene");
    }
}

template <class T>
void Check(const Brasswick::Engine::FieldReader& fields, const GameObject& owner, std::string_view field,
           const std::string& path, std::string_view part)
{
    CheckObject(fields, owner, field, path);
    if (!path.empty() && FindObject(owner, path) && !FindPart<T>(owner, path)) {
        fields.Fail(field, "object '" + path + "' has no " + std::string(part));
    }
}

bool IsBelow(const GameObject& object, const GameObject& ancestor)
{
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

void Activate(Brasswick::Engine::Component* part)
{
    if (part) part->GetGameObject()->SetActive(true);
}

} // namespace

UIStarhold::UIStarhold() : actionQueue(std::make_unique<Dungeon::UI::UIActionQueue>()) {}

UIStarhold::~UIStarhold() = default;

void UIStarhold::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < FIELD_COUNT; ++i) paths[i] = fields.GetString(kFieldNames[i], paths[i]);
}

void UIStarhold::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    Check<UIStarholdNavButton>(fields, owner, kFieldNames[NAV_DEFAULT], paths[NAV_DEFAULT],
                                          "UIStarholdNavButton");
    CheckObject(fields, owner, kFieldNames[HUD], paths[HUD]);
    Check<UIStarholdStoryManager>(fields, owner, kFieldNames[STORY], paths[STORY], "UIStarholdStoryManager");
    Check<TutoLauncher>(fields, owner, kFieldNames[TUTO], paths[TUTO], "TutoLauncher");
    Check<UIStarholdCamera>(fields, owner, kFieldNames[CAMERA], paths[CAMERA], "UIStarholdCamera");
    Check<UIStarholdResources>(fields, owner, kFieldNames[RESOURCES], paths[RESOURCES],
                                          "UIStarholdResources");
    Check<UIStarholdForgewrightMission>(fields, owner, kFieldNames[FORGEWRIGHT], paths[FORGEWRIGHT],
                                                   "UIStarholdForgewrightMission");
    Check<UIStarholdNav>(fields, owner, kFieldNames[NAV], paths[NAV], "UIStarholdNav");
    Check<UIStarholdAwakeningGauge>(fields, owner, kFieldNames[GAUGE], paths[GAUGE],
                                               "UIStarholdAwakeningGauge");
}

void UIStarhold::Awake()
{
    const GameObject& owner = *GetGameObject();
    navButtonDefault = FindPart<UIStarholdNavButton>(owner, paths[NAV_DEFAULT]);
    hud = FindObject(owner, paths[HUD]);
    uiResources = FindPart<UIStarholdResources>(owner, paths[RESOURCES]);
    awakeningGauge = FindPart<UIStarholdAwakeningGauge>(owner, paths[GAUGE]);

    instance = this;
    storyManager = FindPart<UIStarholdStoryManager>(owner, paths[STORY]);
    tutoLauncher = FindPart<TutoLauncher>(owner, paths[TUTO]);
    uiCamera = FindPart<UIStarholdCamera>(owner, paths[CAMERA]);
    Activate(storyManager.Get());
    Activate(tutoLauncher.Get());
    Activate(uiCamera.Get());
    uiForgewrightMission = FindPart<UIStarholdForgewrightMission>(owner, paths[FORGEWRIGHT]);
    if (UIStarholdNav* nav = FindPart<UIStarholdNav>(owner, paths[NAV])) uiNav = nav;
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat(kHubLumivell, 1.0f);
}

void UIStarhold::Start()
{
    // Everything starts hidden until Init and the first switch show it.
    GameObject* root = GetGameObject();
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->GetChild(i)->SetActive(false);
}

void UIStarhold::OnDestroy()
{
    isLocked = false;
    if (instance.Get() == this) {
        instance.Reset();
        currentWindow = nullptr;
    }
}

void UIStarhold::Init()
{
    if (auto* library = Dungeon::Entities::CindralLibrary::Instance()) {
        Dungeon::Entities::CindralLibrary::UnlockBlueprint(library->zephelScourgeBlueprint);
        Saves::SaveDataStarhold* hub = CurrentHub();
        if (hub && hub->Settings().SchismarDlc()) {
            Dungeon::Entities::CindralLibrary::UnlockBlueprint(library->surgeAxeOthrinDlcBonusBlueprint);
        }
    }

    for (IStarholdWindow* screen : GetGameObject()->GetComponentsInChildren<IStarholdWindow>(true)) {
        GameObject* object = screen->GetGameObject();
        if (!object) continue;
        object->SetActive(true);
        screen->Init();
        object->SetActive(false);
    }

    std::vector<Brasswick::Triggers::IInitializable*> initializables =
        GetGameObject()->GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true);
    if (GameObject* shownWith = hud.Get()) {
        if (!IsBelow(*shownWith, *GetGameObject())) {
            for (auto* each : shownWith->GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true)) {
                initializables.push_back(each);
            }
        }
    }
    for (auto* each : initializables) each->Initialize();

    if (Boot::AssetBundleHelper::IsSceneLoaded(kGlobalSceneName)) {
        if (UIStarholdNavButton* button = navButtonDefault.Get()) button->DispatchStarholdNavButtonPressed();
    }
    Initialize();
}

void UIStarhold::Initialize()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (hub && !hub->Settings().Awakening()) {
        if (UIStarholdAwakeningGauge* gauge = awakeningGauge.Get()) gauge->Hide();
    }
    if (UIStarholdWindowMission* mission = GetWindow<UIStarholdWindowMission>()) {
        mission->SetupMissionButtons();
    } else {
        Log::Warning("[UIStarhold] Initialize: no UIStarholdWindowMission under the root; the mission givers are "
                     "not set up");
    }
    Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr;
    if (story && story->IsIntroTutorialEnded()) {
        LaunchRewardScreen();
    } else {
        LaunchIntroTutorial();
    }
}

void UIStarhold::LaunchRewardScreen()
{
    actionQueue->Next();
}

void UIStarhold::LaunchIntroTutorial() {}

void UIStarhold::HideNavControl()
{
    if (UIStarholdNav* nav = uiNav.Get()) nav->Hide();
}

void UIStarhold::HideResources()
{
    if (UIStarholdResources* resources = uiResources.Get()) resources->Hide();
}

void UIStarhold::HideSectorsUI()
{
    UIStarhold* root = instance.Get();
    if (!root) return;
    root->GetGameObject()->SetActive(false);
    if (GameObject* shownWith = root->hud.Get()) shownWith->SetActive(false);
}

void UIStarhold::ShowSectorsUI()
{
    UIStarhold* root = instance.Get();
    if (!root) return;
    root->GetGameObject()->SetActive(true);
    if (GameObject* shownWith = root->hud.Get()) shownWith->SetActive(true);
}

void UIStarhold::DisplaySectorUI(IStarholdWindow* screen, bool glitch)
{
    if (!screen) {
        Log::Warning("[UIStarhold] DisplaySectorUI was given no screen; the hub does not switch");
        return;
    }
    UIStarhold* root = instance.Get();
    if (!root || !root->GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("[UIStarhold] DisplaySectorUI: no live hub root to switch on");
        return;
    }
    if (glitch) Glitch(screen);
    root->StartRoutine(root->Switch(screen, glitch));
}

Routine UIStarhold::Switch(IStarholdWindow* screen, bool glitch)
{
    currentWindow = screen;
    screen->BeforeOpen();
    if (glitch) {
        // A screen that is a component may be destroyed during the wait: then the switch ends.
        const Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> alive(
            dynamic_cast<Brasswick::Engine::Component*>(screen));
        const bool watched = alive.Get() != nullptr;
        co_yield Brasswick::Engine::WaitForSeconds(kGlitchSwitchDelay);
        if (watched && !alive.Get()) {
            if (currentWindow == screen) currentWindow = nullptr;
            co_return;
        }
    }
    for (IStarholdWindow* each : GetGameObject()->GetComponentsInChildren<IStarholdWindow>(false)) {
        if (!each->IsEnable()) continue;
        each->Leave();
        if (GameObject* object = each->GetGameObject()) object->SetActive(false);
    }
    if (GameObject* object = screen->GetGameObject()) object->SetActive(true);
    screen->Select();
    OnChangeScene.Invoke(screen);
    co_yield nullptr;
}

void UIStarhold::Glitch(IStarholdWindow* screen)
{
    if (!screen) screen = currentWindow;
    UIStarholdCamera* camera = uiCamera.Get();
    if (screen) {
        if (GameObject* object = screen->GetGameObject()) {
            ::Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(object, kGlitchSound);
        }
    }
    if (camera) camera->Glitch();
}

} // namespace Cindral::Hub
