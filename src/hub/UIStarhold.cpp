/*
 * Runs the hub screen: finds its scene parts, prepares the screens, then plays the introduction or
 * the return from a run, and switches between screens. Awake resolves the parts, Start hides the
 * root's children, and Init needs Awake's results and ends by choosing a story path. The
 * introduction and the return from the tutorial are chains of callbacks, where a step passes the
 * next one to a dialogue, a window's close or a timer, and a missing part still has to let the
 * chain go on. An ordinary return runs through the action queue, which advances when a step calls
 * Next. Static entry points reach the live root through the shared instance, and the campaign data
 * is read from the save manager.
 */
#include "hub/UIStarhold.h"

#include "config/AssetBundleHelper.h"
#include "entities/CindralLibrary.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/sound/FmodExtensions.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodConfig.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/IStarholdSector.h"
#include "hub/IStarholdWindow.h"
#include "hub/Mission.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdPermadeathEndWindow.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindow.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "hub/UIWindowSector.h"
#include "saves/GameStateConfig.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdTeam.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextIntro.h"
#include "ui/contexts/GameContextStarholdMission.h"
#include "ui/mission/UILoading.h"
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

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::Entities::CindralLibrary;
using Dungeon::Entities::SectorConfig;
using Dungeon::Entities::StoryLibrary;
using StoryDialogPtr = std::shared_ptr<::Cindral::UI::StoryDialog>;

namespace {

// Paired by position with the index constants used on paths: LoadFields stores name i in paths[i],
// so a name added or moved here needs the same change in those constants.
constexpr const char* kFieldNames[] = {"navButtonDefault", "HUD", "refStoryManager", "refTutoLauncher", "refUiCamera",
                                       "refUiResources", "refUiForgewrightMission", "refUiNav", "awakeningGauge"};

// Looked up again by later steps instead of being kept, because callbacks run long after the call
// that queued them. Null without a save state or without hub data, so callers test it.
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
    // An empty path means the field was left unset, which is allowed: the part stays null and
    // CheckObject reports nothing.
    if (path.empty()) return nullptr;
    // The lookup below the root comes first, so when a path fits both an object there and one
    // elsewhere in the scene, the one below the root wins.
    if (GameObject* below = ChildPath::FindObject(owner, path)) return below;
    return Brasswick::Engine::UIObjectPath::Find(owner, path);
}

// Null both when the path leads nowhere and when the object lacks the part; Check is what tells
// these two cases apart.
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
    // The object has to exist before its part is tested, so a wrong path gives only the missing
    // object message from CheckObject and not a second one about the part.
    if (!path.empty() && FindObject(owner, path) && !FindPart<T>(owner, path)) {
        fields.Fail(field, "object '" + path + "' has no " + std::string(part));
    }
}

// Walks up the parents and counts an object as below itself. Init relies on that: a HUD that is
// the root itself is not gathered a second time.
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

// Defaulted here, where UIActionQueue is a complete type, because the unique_ptr has to delete it.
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
    // The HUD is used as a bare object that is switched on and off, so only its existence is
    // checked, not a component.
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

    // Published for the static methods. A later root overwrites it, which OnDestroy allows for.
    instance = this;
    storyManager = FindPart<UIStarholdStoryManager>(owner, paths[STORY]);
    tutoLauncher = FindPart<TutoLauncher>(owner, paths[TUTO]);
    uiCamera = FindPart<UIStarholdCamera>(owner, paths[CAMERA]);
    // These three are switched on explicitly. Start turns off only the root's direct children, so
    // a part that lives beside the root stays on afterwards.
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
    // Only direct children are switched off; deeper objects keep their own flag and reappear as
    // soon as their parent is shown.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->GetChild(i)->SetActive(false);
}

void UIStarhold::OnDestroy()
{
    isLocked = false;
    // Another root may have taken over the instance in its own Awake; clearing it without this
    // test would cut the static methods off from the live root and forget its current window.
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

    // Screens start out hidden, so inactive ones are included. Each is switched on only for its
    // own Init and off again, which leaves none showing until the first switch.
    for (IStarholdWindow* screen : GetGameObject()->GetComponentsInChildren<IStarholdWindow>(true)) {
        GameObject* object = screen->GetGameObject();
        if (!object) continue;
        object->SetActive(true);
        screen->Init();
        object->SetActive(false);
    }

    // The whole list is gathered before the first Initialize runs, so objects created by an
    // initializer are not picked up by this pass.
    std::vector<Brasswick::Triggers::IInitializable*> initializables =
        GetGameObject()->GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true);
    if (GameObject* shownWith = hud.Get()) {
        // The HUD may sit outside the root, where the search above cannot reach it. When it is
        // below the root its components are already in the list, and adding them again would
        // initialize them twice.
        if (!IsBelow(*shownWith, *GetGameObject())) {
            for (auto* each : shownWith->GetComponentsInChildren<Brasswick::Triggers::IInitializable>(true)) {
                initializables.push_back(each);
            }
        }
    }
    // Runs before the default button press and the story, so both find the widgets initialized.
    for (auto* each : initializables) each->Initialize();

    if (Boot::AssetBundleHelper::IsSceneLoaded(kGlobalSceneName)) {
        if (UIStarholdNavButton* button = navButtonDefault.Get()) button->DispatchStarholdNavButtonPressed();
    }
    Initialize();
}

void UIStarhold::Initialize()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    // The gauge is hidden only when a campaign is loaded and its awakening setting is off; without
    // hub data it is left as it is.
    if (hub && !hub->Settings().Awakening()) {
        if (UIStarholdAwakeningGauge* gauge = awakeningGauge.Get()) gauge->Hide();
    }
    // Done before the campaign test, so the mission buttons are set up even when no story follows.
    // The return sequence sets them up again once it has unlocked its sectors.
    if (UIStarholdWindowMission* mission = GetWindow<UIStarholdWindowMission>()) {
        mission->SetupMissionButtons();
    } else {
        Log::Warning("[UIStarhold] Initialize: no UIStarholdWindowMission under the root; the mission givers are "
                     "not set up");
    }
    Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr;
    if (!story) {
        // The hub opened without a campaign (a bare scene in development): nothing to tell.
        Log::Info("[UIStarhold] no campaign is loaded: neither the introduction nor the return runs");
        return;
    }
    // The reward path also covers a return from the tutorial mission, which LaunchRewardScreen
    // separates out.
    if (story->IsIntroTutorialEnded()) {
        LaunchRewardScreen();
    } else {
        LaunchIntroTutorial();
    }
}

namespace {

// The achievement of a campaign whose overall countdown has passed half way.
constexpr int kCountdownAchievementAbove = 49;
constexpr float kCanticlePause = 0.2f;
constexpr float kPermadeathMusicFade = 3.0f;
constexpr const char* kPermadeathReason = "defeat_permadeath";

StoryLibrary* Story()
{
    return StoryLibrary::Instance();
}

// Takes a pointer to a registry member so that one helper serves every dialogue. A missing
// registry and an unset entry both give null, which PlayDialogue treats as a dialogue to skip.
StoryDialogPtr StoryDialogue(StoryDialogPtr StoryLibrary::*member)
{
    StoryLibrary* library = Story();
    return library ? library->*member : nullptr;
}

// Null when the library or its entry is missing; UnlockSector accepts that and still carries the
// chain on.
std::shared_ptr<SectorConfig> LibrarySector(std::shared_ptr<SectorConfig> CindralLibrary::*member)
{
    CindralLibrary* library = CindralLibrary::Instance();
    return library ? library->*member : nullptr;
}

Saves::SaveDataStarholdStory* CurrentStory()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub ? hub->story.get() : nullptr;
}

// Compares the mission objects by address, not by name or content, so an equal copy of the
// tutorial mission would not match.
bool IsTutorialMission(const Hub::Mission* mission)
{
    StoryLibrary* library = Story();
    if (!mission || !library || !library->tutorialDungeon) return false;
    return library->tutorialDungeon->mission.get() == mission;
}

// The hub opened alone for development has no context system: the context steps are skipped.
bool HasContexts()
{
    return GameContextSystem::Instance() != nullptr;
}

void SetMainContext(Brasswick::GameSystems::Contexts::IGameContext* context)
{
    if (context && HasContexts()) GameContextSystem::SetContext(context, GameContextIndex::MAIN);
}

void ResetContexts()
{
    if (HasContexts()) GameContextSystem::ResetContexts(true);
}

// Shows or hides a sector's object; a missing sector is a warning naming it.
template <class T>
T* ShowSector(bool show, const char* name)
{
    // The sector is returned even when it has no game object to toggle, so a caller can still call
    // Select on it.
    T* sector = StarholdManager::GetSector<T>();
    if (!sector) {
        Log::Warning(std::string("[UIStarhold] no ") + name + " under the hub manager");
        return nullptr;
    }
    if (GameObject* object = static_cast<IStarholdSector*>(sector)->GetGameObject()) object->SetActive(show);
    return sector;
}

void SetupMissionButtons()
{
    if (UIStarholdWindowMission* mission = UIStarhold::GetWindow<UIStarholdWindowMission>()) {
        mission->SetupMissionButtons();
    }
}

// After a run: written whatever the age of the newest autosave.
void AutosaveHub()
{
    StarholdManager::AutosaveMeta(Saves::SaveManager::GetAutosaveState(), true, true);
}

void MissingWindow(const char* window, const char* step)
{
    Log::Warning(std::string("[UIStarhold] no ") + window + " in the hub's windows: " + step);
}

} // namespace

// Both parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's temporaries would dangle after the first yield. The callback is
// called without a test, so it must not be empty.
Routine UIStarhold::After(float seconds, std::function<void()> then)
{
    co_yield Brasswick::Engine::WaitForSeconds(seconds);
    then();
}

// Prefers the time manager, which does not need the root to be active. Without it the wait runs as
// a routine on the root, and on a hidden root the callback runs at once, so the chain goes on
// without its pause rather than stopping.
void UIStarhold::Later(float seconds, std::function<void()> then)
{
    if (Brasswick::Utils::TimeManager::instance) {
        Brasswick::Utils::TimeManager::Delay(seconds, std::move(then));
    } else if (GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(After(seconds, std::move(then)));
    } else {
        Log::Warning("[UIStarhold] no time manager and a hidden root: a wait is skipped");
        then();
    }
}

void UIStarhold::PlayMessages(std::vector<Dungeon::UI::StoryManager::StoryMessage> messages, std::function<void()> then,
                              bool hide, bool show)
{
    if (UIStarholdStoryManager* player = storyManager.Get()) {
        player->StartStory(std::move(messages), std::move(then), hide, show);
        return;
    }
    Log::Warning("[UIStarhold] no story manager: a dialogue is skipped");
    // With no player to do it, a requested show is carried out here. The UI is shown first because
    // DisplaySectorUI refuses to switch on an inactive root.
    if (show) {
        ShowSectorsUI();
        DisplaySectorUI(GetWindow<UIStarholdWindowMission>(), true);
    }
    if (then) then();
}

void UIStarhold::PlayDialogue(const StoryDialogPtr& dialogue, const char* name, std::function<void()> then, bool hide,
                              bool show)
{
    // The name serves only the warning. The rest mirrors the fallback in PlayMessages, so a
    // missing dialogue and a missing player leave the hub in the same state.
    if (!dialogue) {
        Log::Warning(std::string("[UIStarhold] the story registry has no dialogue '") + name + "'; it is skipped");
        if (show) {
            ShowSectorsUI();
            DisplaySectorUI(GetWindow<UIStarholdWindowMission>(), true);
        }
        if (then) then();
        return;
    }
    // The messages are copied into the by-value parameter, so the registry's own list is still
    // whole for the next time the dialogue plays.
    PlayMessages(dialogue->messages, std::move(then), hide, show);
}

// The continuation runs from the window's close or, when no window opens, directly at the end; the
// two cases exclude each other. A null sector still opens the window but records nothing.
void UIStarhold::UnlockSector(const std::shared_ptr<SectorConfig>& sector, std::function<void()> then)
{
    if (!sector) Log::Warning("[UIStarhold] a sector to unlock is missing from the unit library");
    UIWindowSector* window = UIStarholdWindow::Open<UIWindowSector>();
    if (window) {
        window->SetupSector(sector);
        window->onClose = then;
    }
    if (sector) {
        // The sector counts as unlocked as soon as its window opens, not when the player closes
        // it.
        if (Saves::SaveDataStarholdStory* story = CurrentStory()) story->AddUnlockedSector(sector);
    }
    if (!window) {
        MissingWindow("UIWindowSector", "the sector is unlocked without its window");
        // Comes after the sector has been recorded, so the next step already sees it as unlocked.
        if (then) then();
    }
}

// Introduction tutorial

void UIStarhold::LaunchIntroTutorial()
{
    // First step of the introduction: dialogue, sector window, second dialogue, deployment. This
    // context stays set until IntroTutorialDeploy resets it.
    SetMainContext(Contexts::GameContextIntro::Instance());
    // The callback holds the bare root pointer, so the root has to be alive when the dialogue
    // ends.
    PlayDialogue(StoryDialogue(&StoryLibrary::starhold01Intro), "starhold01Intro", [this] { IntroTutorialUnlockSector(); },
                 false, false);
}

void UIStarhold::IntroTutorialUnlockSector()
{
    UnlockSector(LibrarySector(&CindralLibrary::morkhalSector), [this] { IntroTutorialDialog2(); });
}

void UIStarhold::IntroTutorialDialog2()
{
    PlayDialogue(StoryDialogue(&StoryLibrary::starhold02Intro), "starhold02Intro", [this] { IntroTutorialDeploy(); },
                 false, false);
}

void UIStarhold::IntroTutorialDeploy()
{
    // The introduction context is dropped first so that it does not carry over into the
    // deployment.
    ResetContexts();
    TutoLauncher::LaunchDeploy();
}

// Return sequence

void UIStarhold::LaunchRewardScreen()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    // A shared copy, so the queued steps keep the deployment alive even if the save's
    // currentDeployment is reset in the meantime.
    std::shared_ptr<Deployment> deployment = hub ? hub->currentDeployment : nullptr;
    const bool missionEnded = deployment && deployment->mission;
    // The tutorial run takes its own chain: it is not added to the deployments or the statistics
    // and gets no reward window.
    if (missionEnded && IsTutorialMission(deployment->mission.get())) {
        BackFromTutorialMission(deployment);
        return;
    }

    if (hub && hub->gameStats) hub->gameStats->LogStats();
    // Drops what an earlier return may have left waiting. From here on steps are only queued;
    // nothing runs before the Next at the end of this method.
    actionQueue->Clear();
    bool needAutoSave = false;
    Dungeon::UI::UIActionQueue* queue = actionQueue.get();

    // The first action adds the temporary layer and the one given to LastAction removes it, so the
    // layer spans the whole sequence.
    queue->EnqueueAction([queue] {
        if (HasContexts()) GameContextSystem::AddTemporaryLayer();
        queue->Next();
    });

    if (missionEnded && hub) {
        needAutoSave = true;
        hub->deployments.push_back(deployment);
        const StatsContainer none;
        const StatsContainer& before = hub->gameStats ? *hub->gameStats : none;
        // A new container replaces the old one, so anyone holding the previous pointer keeps the
        // totals from before this run. The reference points into the old container, but the sum is
        // finished before the assignment releases it. The empty container stands in for either
        // missing side.
        hub->gameStats = std::make_shared<StatsContainer>(before + (deployment->stats ? *deployment->stats : none));

        std::vector<std::shared_ptr<Canticle>> unlocked;
        CindralLibrary* library = CindralLibrary::Instance();
        if (library && library->canticleConfig && hub->canticles) {
            const std::vector<std::shared_ptr<Canticle>> ownedBefore = hub->canticles->owneds;
            for (const auto& canticle : library->canticleConfig->GetAllCanticles()) {
                // Tested against the totals that already include this run, so a canticle reached
                // by this very mission counts.
                if (!canticle || !canticle->IsUnlocked(*hub->gameStats)) continue;
                if (std::find(ownedBefore.begin(), ownedBefore.end(), canticle) != ownedBefore.end()) continue;
                // Guards against a configuration that lists a canticle twice: it is granted once
                // and gets one window.
                if (std::find(unlocked.begin(), unlocked.end(), canticle) != unlocked.end()) continue;
                unlocked.push_back(canticle);
            }
            // Granted now, before any window opens; the queued windows only announce what is
            // already owned.
            for (const auto& canticle : unlocked) hub->canticles->owneds.push_back(canticle);
        } else if (!library || !library->canticleConfig) {
            Log::Warning("[UIStarhold] the unit library has no canticle configuration: no canticle is unlocked");
        }

        // This action does not call Next itself. OnRewardClosed does, or ends the campaign
        // instead, and it is also called directly when the window is missing.
        queue->EnqueueAction([this, deployment] {
            StarholdConfig::ForceRefresh();
            if (UIStarholdRewardWindow* window = UIStarholdWindow::OpenReward(deployment)) {
                window->onClose = [this, deployment] { OnRewardClosed(deployment); };
            } else {
                MissingWindow("UIStarholdRewardWindow", "the run is recorded without its report");
                OnRewardClosed(deployment);
            }
        });

        // Each canticle adds two actions, a window and a pause. With 2 unlocked the queue gets
        // window, pause, window, pause, and only the second window has isLast set.
        for (std::size_t i = 0; i < unlocked.size(); ++i) {
            const std::shared_ptr<Canticle> canticle = unlocked[i];
            const bool last = i + 1 == unlocked.size();
            queue->EnqueueAction([queue, canticle, last] {
                if (UIWindowCanticleUnlock* window = UIStarholdWindow::Open<UIWindowCanticleUnlock>()) {
                    window->Populate(canticle);
                    window->isLast = last;
                    // The queue waits for the player here: the next step starts when this window
                    // is closed.
                    window->onClose = [queue] { queue->Next(); };
                } else {
                    MissingWindow("UIWindowCanticleUnlock", "the canticle is announced without its window");
                    queue->Next();
                }
            });
            // The pause is a separate action, so it starts after the window has closed and not
            // while it is open.
            queue->EnqueueAction([this, queue] { Later(kCanticlePause, [queue] { queue->Next(); }); });
        }

        // Sent while the queue is still being filled, so it does not depend on the player closing
        // any window.
        ReportLevelComplete(deployment.get(), static_cast<int>(unlocked.size()));
    }

    Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr;
    if (!story) {
        // The hub opened without a campaign (a bare scene in development): nothing to tell.
        Log::Info("[UIStarhold] no campaign is loaded: neither the introduction nor the return runs");
        return;
    }
    if (story->IsIntroTutorialEnded()) {
        // The sectors are read when this action runs, not when it is queued, because
        // OnRewardClosed first records the finished mission in the story. The action then queues
        // its own follow-ups: one sector with a popup and a dialogue after a run gives 4, namely
        // dialogue, window, mission setup and autosave.
        queue->EnqueueAction([this, queue, needAutoSave] {
            Saves::SaveDataStarholdStory* now = CurrentStory();
            const std::vector<std::shared_ptr<SectorConfig>> sectors =
                now ? now->GetSectorsToUnlock() : std::vector<std::shared_ptr<SectorConfig>>{};
            for (const auto& sector : sectors) {
                // A sector without the popup flag gets neither dialogue nor window, and this step
                // does not record it as unlocked either.
                if (!sector || !sector->displayUnlockPopup) continue;
                if (!sector->introductionDialog.empty()) {
                    queue->EnqueueAction([this, queue, sector] {
                        PlayMessages(UIStarholdStoryManager::Messages(sector->introductionDialog, sector->sectorBoss),
                                     [queue] { queue->Next(); }, true, true);
                    });
                }
                queue->EnqueueAction([this, queue, sector] { UnlockSector(sector, [queue] { queue->Next(); }); });
            }
            queue->EnqueueAction([queue] {
                Saves::SaveDataStarholdStory* at = CurrentStory();
                // The comparison is strict: a countdown of 49 does not count and 50 does.
                if (at && at->OverallVexilCountdown() > kCountdownAchievementAbove) {
                    if (auto platform = Brasswick::Platform::Platform::Get()) {
                        platform->UnlockAchievement(Brasswick::Platform::AchievementConfig::ACH_BASE_9());
                    }
                }
                // The earlier setup in Initialize ran before these sectors were unlocked, so it is
                // repeated here.
                SetupMissionButtons();
                queue->Next();
            });
            // Queued last, so the save contains the sectors unlocked just before. A visit that did
            // not follow a run writes nothing here.
            if (needAutoSave) {
                queue->EnqueueAction([queue] {
                    AutosaveHub();
                    queue->Next();
                });
            }
            // Called once the follow-ups are queued, so that the queue has them to go on with.
            queue->Next();
        });
    }

    // Registered through LastAction because the sector step still adds actions while the queue
    // runs; an ordinary action placed here would stand ahead of them and remove the layer too
    // early.
    queue->LastAction([queue] {
        if (HasContexts()) GameContextSystem::RemoveTemporaryLayer();
        queue->Next();
    });
    // Starts the queue; each later step begins from the Next of the one before it.
    queue->Next();
}

void UIStarhold::OnRewardClosed(const std::shared_ptr<Deployment>& deployment)
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    // A missing hub or team counts as no squad left, the same as an empty list of forgewrights.
    const bool squadLeft = hub && hub->team && !hub->team->forgewrightsData.empty();
    if (squadLeft) {
        // Recorded before Next, since the sector step that follows asks the story which sectors
        // are due.
        if (hub->story) hub->story->AddMissionDone(deployment.get(), deployment->mission, deployment->missionState);
        actionQueue->Next();
        return;
    }
    // Next is not called on this path: the canticle windows, the sectors and the autosave still
    // waiting in the queue do not run, because the campaign goes to its defeat ending.
    if (UIStarholdPermadeathEndWindow* window = UIStarholdWindow::OpenPermadeath()) {
        window->onClose = [] { UIStarhold::OnPermadeathClosed(); };
    } else {
        MissingWindow("UIStarholdPermadeathEndWindow", "the campaign ends without its window");
        OnPermadeathClosed();
    }
}

void UIStarhold::OnPermadeathClosed()
{
    Brasswick::Sound::FmodConfig::StopMusic(kPermadeathMusicFade);
    if (auto platform = Brasswick::Platform::Platform::Get()) platform->AnalyticsGameOver(kPermadeathReason);
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::endingDefeat, {}, true);
}

void UIStarhold::ReportLevelComplete(const Deployment* deployment, int canticlesUnlocked)
{
    if (!deployment || !deployment->mission) return;
    std::int64_t forgewrightsKilled = 0;
    // Counts the units marked dead; every entry in the result counts towards the total, dead or
    // not.
    for (const auto& [unit, result] : deployment->forgewrightResult) {
        if (result.dead) ++forgewrightsKilled;
    }
    std::int64_t troopsKilled = 0;
    for (const auto& [unit, result] : deployment->troopResult) {
        // Each entry that is exactly 0 is one loss: life values of 0, 12 and 0 add 2. The total
        // sent below counts results instead, so this squad adds 1 there, and the two figures do
        // not share a unit.
        troopsKilled += std::count(result.lifeCurrents.begin(), result.lifeCurrents.end(), 0);
    }
    using Value = std::int64_t;
    // The sizes need a cast because braces reject the narrowing from an unsigned size, while an
    // int widens without one. A missing gauge or missing statistics are reported as 0.
    const Brasswick::Engine::AnalyticsEventData data{
        {"awakening", Value{deployment->awakeGauge ? static_cast<int>(deployment->awakeGauge->GetCurrentAlarmLevel()) : 0}},
        {"canticles_unlocked", Value{canticlesUnlocked}},
        {"noctrine_found", Value{deployment->DataEarnedTotal()}},
        {"forgewrights_total", static_cast<Value>(deployment->forgewrightResult.size())},
        {"forgewrights_killed", Value{forgewrightsKilled}},
        {"troops_total", static_cast<Value>(deployment->troopResult.size())},
        {"troops_killed", Value{troopsKilled}},
        {"vexils_killed", Value{deployment->stats ? deployment->stats->kills : 0}},
    };
    auto platform = Brasswick::Platform::Platform::Get();
    if (!platform) return;
    // Only SUCCESS is sent as a completed level; every other mission state goes out as a failure.
    if (deployment->missionState == Deployment::MISSION_STATE::SUCCESS) {
        platform->AnalyticsLevelComplete(deployment->mission->name, data);
    } else {
        platform->AnalyticsLevelFail(deployment->mission->name, data);
    }
}

// Return from the tutorial mission

void UIStarhold::BackFromTutorialMission(const std::shared_ptr<Deployment>& /*deployment*/)
{
    SetMainContext(Contexts::GameContextIntro::Instance());
    StarholdConfig::ResourceDataOwned(Boot::GameplayConfig::GetNoctrineStart());
    // The shop stands in for the mission sector during this chain; BackFromTutorialMissionEnd
    // swaps the two back.
    ShowSector<StarholdSectorMission>(false, "StarholdSectorMission");
    if (auto* shop = ShowSector<StarholdSectorShop>(true, "StarholdSectorShop")) {
        static_cast<IStarholdSector*>(shop)->Select();
    }
    // Starts the chain: first dialogue, awakening gauge and popup, second dialogue, sector window,
    // then the switch to the mission sector.
    BackFromTutorialMissionUnlockMainGoal1();
    // Cleared while the dialogue plays: a restart after the autosave runs the plain return.
    if (Saves::SaveDataStarhold* hub = CurrentHub()) hub->currentDeployment.reset();
}

void UIStarhold::BackFromTutorialMissionUnlockMainGoal1()
{
    PlayDialogue(StoryDialogue(&StoryLibrary::starholdMainGoalDialog1), "starholdMainGoalDialog1",
                 [this] { BackFromTutorialMissionUnlockMainGoal2(); }, false, false);
}

void UIStarhold::BackFromTutorialMissionUnlockMainGoal2()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    // With the awakening setting off, or with no hub data, the gauge and its popup are left out
    // and the chain goes straight to the second dialogue.
    if (!hub || !hub->Settings().Awakening()) {
        BackFromTutorialMissionUnlockMainGoal3();
        return;
    }
    if (UIStarholdAwakeningGauge* gauge = awakeningGauge.Get()) gauge->Show();
    const StoryDialogPtr popup = StoryDialogue(&StoryLibrary::tutoHubActionsAwakening);
    Saves::SaveDataStarholdStory* story = hub->story.get();
    const auto& state = story ? story->tutoHubActionsAwakening : Saves::SaveDataStarholdStory::TutorialStatePtr{};
    // A popup that does not show would never call back: the chain goes on at once then.
    auto* shown = popup && !(state && state->isEnded) ? ::Cindral::UI::UITutoStoryManager::Find("UIStarhold") : nullptr;
    if (!shown) {
        if (!popup) Log::Warning("[UIStarhold] the story registry has no popup 'tutoHubActionsAwakening'; it is skipped");
        BackFromTutorialMissionUnlockMainGoal3();
        return;
    }
    // The chain continues from the popup's callback, so nothing more may run in this method after
    // a successful open.
    shown->TryOpen(::Cindral::UI::UITutoStoryManager::POSITION::MIDDLE, popup->messages, state,
                   [this] { BackFromTutorialMissionUnlockMainGoal3(); });
}

void UIStarhold::BackFromTutorialMissionUnlockMainGoal3()
{
    // The last dialogue of the chain and the only one asking for show, which brings back the
    // sectors' UI and the mission screen.
    PlayDialogue(StoryDialogue(&StoryLibrary::starholdMainGoalDialog2), "starholdMainGoalDialog2",
                 [this] { BackFromTutorialMissionUnlockSector(); }, false, true);
}

void UIStarhold::BackFromTutorialMissionUnlockSector()
{
    UnlockSector(LibrarySector(&CindralLibrary::sethnarSector), [this] { BackFromTutorialMissionGoToMission(); });
}

void UIStarhold::BackFromTutorialMissionGoToMission()
{
    // The glitch starts first and the sectors are swapped after the same delay that Switch uses,
    // so the change falls within the effect.
    if (UIStarholdCamera* camera = uiCamera.Get()) camera->Glitch();
    Later(kGlitchSwitchDelay, [this] { BackFromTutorialMissionEnd(); });
}

void UIStarhold::BackFromTutorialMissionEnd()
{
    // The reset has to come before the new main context, or it would throw that context away
    // again.
    ResetContexts();
    SetMainContext(Contexts::GameContextStarholdMission::Instance());
    ShowSector<StarholdSectorMission>(true, "StarholdSectorMission");
    ShowSector<StarholdSectorShop>(false, "StarholdSectorShop");
    // Marked before the mission buttons are set up and before the autosave, so both work from a
    // story whose tutorial return is over.
    if (Saves::SaveDataStarholdStory* story = CurrentStory()) story->EndBackFromTutorial();
    if (UIStarholdNav* nav = uiNav.Get()) nav->Show();
    if (UIStarholdResources* resources = uiResources.Get()) resources->Show();
    if (UIStarholdForgewrightMission* marker = uiForgewrightMission.Get()) marker->Show();
    SetupMissionButtons();
    const StoryDialogPtr popup = StoryDialogue(&StoryLibrary::tutoHubMissions);
    if (popup) {
        Saves::SaveDataStarholdStory* story = CurrentStory();
        if (auto* shown = ::Cindral::UI::UITutoStoryManager::Find("UIStarhold")) {
            // The callback is empty because nothing waits for this popup: the autosave below
            // follows without the player closing it.
            shown->TryOpen(::Cindral::UI::UITutoStoryManager::POSITION::MIDDLE, popup->messages,
                           story ? story->tutoHubMissions : Saves::SaveDataStarholdStory::TutorialStatePtr{}, {});
        }
    } else {
        Log::Warning("[UIStarhold] the story registry has no popup 'tutoHubMissions'; it is skipped");
    }
    AutosaveHub();
}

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
    // The HUD may live outside the root, so hiding the root alone would leave it on screen.
    if (GameObject* shownWith = root->hud.Get()) shownWith->SetActive(false);
}

// Has to precede DisplaySectorUI after a hide, because a switch is refused while the root is
// inactive.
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
    // The switch runs as a routine on the root, so an inactive root is turned away here with a
    // warning.
    if (!root || !root->GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("[UIStarhold] DisplaySectorUI: no live hub root to switch on");
        return;
    }
    if (glitch) Glitch(screen);
    root->StartRoutine(root->Switch(screen, glitch));
}

Routine UIStarhold::Switch(IStarholdWindow* screen, bool glitch)
{
    // Set before the wait, so during the glitch the current window is already the incoming one,
    // although the old screen is still visible.
    currentWindow = screen;
    screen->BeforeOpen();
    if (glitch) {
        // A screen that is a component may be destroyed during the wait: then the switch ends.
        const Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> alive(
            dynamic_cast<Brasswick::Engine::Component*>(screen));
        // A screen that is not a component cannot be followed this way; it is taken as still
        // present after the wait.
        const bool watched = alive.Get() != nullptr;
        co_yield Brasswick::Engine::WaitForSeconds(kGlitchSwitchDelay);
        if (watched && !alive.Get()) {
            // Another switch may have changed the current window during the wait, so it is cleared
            // only if it still names the lost screen.
            if (currentWindow == screen) currentWindow = nullptr;
            co_return;
        }
    }
    // Only active screens are searched. If the target is already showing and enabled, it goes
    // through Leave and is switched off too, then comes back on below, so reopening a screen runs
    // its full cycle.
    for (IStarholdWindow* each : GetGameObject()->GetComponentsInChildren<IStarholdWindow>(false)) {
        if (!each->IsEnable()) continue;
        each->Leave();
        if (GameObject* object = each->GetGameObject()) object->SetActive(false);
    }
    if (GameObject* object = screen->GetGameObject()) object->SetActive(true);
    screen->Select();
    // Raised last, when the old screens are off and the new one is active and selected, so
    // listeners see the finished switch.
    OnChangeScene.Invoke(screen);
    co_yield nullptr;
}

void UIStarhold::Glitch(IStarholdWindow* screen)
{
    // Null means the window currently shown. If there is none either, the sound is dropped, but
    // the camera effect still plays.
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
