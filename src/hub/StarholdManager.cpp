/*
 * Runs the hub from its start to its teardown. The HubStart routine loads the scenes, initialises
 * the sectors one at a time, then brings up the interface, the waiting message and the sound. From
 * then on Update notices the end of a track and schedules the next, while the OnChangeScene event
 * of UIStarhold switches sectors. The music rotation lives in statics that HubStart sets before
 * any track plays. The autosave functions are static too and work on the current save state
 * without a live manager.
 */
#include "hub/StarholdManager.h"

#include "config/AssetBundleHelper.h"
#include "config/SceneConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Log/Console.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfig.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "hub/IStarholdSector.h"
#include "hub/IStarholdWindow.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdPendingInfo.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindow.h"
#include "localization/I2LocalizationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameConfig.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/SaveUtils.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/input/ControllerManager.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/mission/UILoading.h"

#include <cstdlib>
#include <cxxabi.h>
#include <optional>
#include <string>
#include <typeinfo>

namespace Cindral::Hub {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;
using Saves::SaveManager;
using Saves::SaveResult;
using TYPE = Saves::SaveState::Data::TYPE;

namespace {

void LogFailure(const SaveResult& result, int index)
{
    if (!result.Succeeded()) {
        Log::Error("Hub autosave into slot " + std::to_string(index) + " failed: " + result.error);
    }
}

// The class name without its namespaces, for warnings.
std::string ShortTypeName(const IStarholdWindow& screen)
{
    const char* mangled = typeid(screen).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free. When demangling fails
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    const auto colon = name.rfind("::");
    // Cuts after the last "::", so "Cindral::Hub::X" gives "X".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

StarholdManager::PlayState StarholdManager::playing;

void StarholdManager::AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write, bool afterRun)
{
    Saves::SaveState* current = SaveManager::Get();
    if (!current) return;
    // The ironman test comes first, so such a save ignores the given autosave state, afterRun and
    // CanAutoSave.
    if (current->dataStarhold && current->dataStarhold->Settings().IronmanMod()) {
        AutosaveMetaIronMan(write);
        return;
    }
    // CanAutoSave is skipped only when afterRun and write are both on; afterRun without write
    // still has to pass it.
    if (!(afterRun && write) && !SaveManager::CanAutoSave()) return;
    const std::shared_ptr<Saves::SaveState> target = autosave ? autosave : SaveManager::GetAutosaveState();
    if (!target) return;
    // Done before the write test, so a call with write off still leaves the hub record in the
    // target for a later save.
    target->dataStarhold = current->dataStarhold;
    if (!write) return;
    SaveResult result;
    SaveManager::Save(target, TYPE::AUTOSAVE, result, target->data.index);
    LogFailure(result, target->data.index);
}

void StarholdManager::AutosaveMetaIronMan(bool write)
{
    Saves::SaveState* current = SaveManager::Get();
    if (!write || !current) return;
    SaveResult result;
    SaveManager::Save(TYPE::NORMAL, result);
    LogFailure(result, current->data.index);
}

std::string StarholdManager::DebugSave()
{
    if (!SaveManager::Get()) return {};
    SaveResult result;
    SaveManager::Save(TYPE::REPORT, result, Saves::SaveUtils::SAVE_REPORT_INDEX);
    if (!result.Succeeded()) {
        Log::Error("Hub report save into slot " + std::to_string(Saves::SaveUtils::SAVE_REPORT_INDEX)
                   + " failed: " + result.error);
    }
    return {};
}

void StarholdManager::PlayMusicHub()
{
    StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance();
    // Without the hub's sound library the hub is silent, as with any missing sound.
    if (!sounds) return;
    // The remainder keeps the dividend's sign: a negative one picks the third track.
    const int turn = (metaEnterCounter + musicOffset) % 4;
    // The third track is the default, which turn 3 keeps. With metaEnterCounter at 2 and
    // musicOffset at 0 the turn is 2, the first track; after that track ends musicOffset is 1, the
    // turn is 3 and the third track follows.
    Brasswick::Sound::FmodEventInstance* track = &sounds->musicHub3;
    if (turn == 0 || turn == 2) track = &sounds->musicHub;
    if (turn == 1) track = &sounds->musicHub2;
    Brasswick::Sound::FmodConfig::StartMusic(*track, kMusicFade);
    // State 0 makes Update watch this track for its end.
    playing = PlayState{track, 0};
}

void StarholdManager::InitTesting()
{
    isTesting = Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE || testingRequested;
    if (!isTesting && !Brasswick::Libraries::ConfigLibrary::Instance()) {
        Log::Error("[StarholdManager] the configuration registry (ConfigLibrary) is not loaded; the hub starts "
                   "without it, not as a test start");
    }
}

void StarholdManager::Awake()
{
    instance = this;
}

void StarholdManager::OnEnable()
{
    Listen(true);
}

void StarholdManager::Start()
{
    StartRoutine(HubStart());
}

void StarholdManager::OnDisable()
{
    Listen(false);
}

void StarholdManager::Update()
{
    Brasswick::Sound::FmodEventInstance* track = playing.Instance;
    // A track that is still starting does not count as finished, or it would be skipped before it
    // was heard.
    if (!track || playing.State != 0 || track->IsStarting() || track->IsPlaying()) return;
    // Set before the routine starts, so the frames during its 35 to 60 s wait return early and one
    // ending schedules one track. The offset moves on here, and PlayMusicHub reads it after the
    // wait.
    playing.State = 1;
    ++musicOffset;
    StartRoutine(NextTrack());
}

void StarholdManager::OnDestroy()
{
    Listen(false);
    // The commands are registered late in HubStart, so a hub destroyed before that point has none
    // to remove.
    if (commandsRegistered) {
        using Brasswick::Log::Console;
        Console::RemoveCommand(COMMAND_REPORT_SAVE);
        Console::RemoveCommand(COMMAND_DEFAULT_INFO);
        Console::RemoveCommand(COMMAND_SAVE_DATA_BASE);
        Console::RemoveCommand(COMMAND_GAME_CONTEXT);
        commandsRegistered = false;
    }
    if (StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance()) sounds->ambGeneral.Stop(kAmbienceStopFade);
    Dungeon::UI::ControllerManager::ClearControllerTypeChangeEvent();
    Brasswick::Sound::FmodConfig::StopMusic(kMusicStopFade);
    // playing is static and points into the sound library, so it is cleared here rather than left
    // to outlive the hub.
    playing = PlayState{};
    // Another manager may have taken over instance by now; its reference must stay.
    if (instance.Get() == this) instance.Reset();
}

void StarholdManager::OnApplicationQuit()
{
    Brasswick::Sound::FmodConfig::StopMusic(0.0f);
}

void StarholdManager::Listen(bool on)
{
    // Makes repeated calls harmless: OnDisable followed by OnDestroy removes the handler once, and
    // a second enable cannot add it twice.
    if (on == listening) return;
    const Brasswick::Delegates::Delegate<IStarholdWindow*> handler(this, &StarholdManager::OnChangeScene);
    if (on) {
        UIStarhold::OnChangeScene.Add(handler);
    } else {
        UIStarhold::OnChangeScene.Remove(handler);
    }
    listening = on;
}

void StarholdManager::OnChangeScene(IStarholdWindow* screen)
{
    if (!screen) {
        Log::Warning("[StarholdManager] OnChangeScene was given no screen; the sectors do not switch");
        return;
    }
    // Hides the old sectors before the target is looked up. If the target is already showing under
    // this manager, it too leaves, is hidden, and is then shown and selected again.
    for (IStarholdSector* sector : GetGameObject()->GetComponentsInChildren<IStarholdSector>(false)) {
        if (!sector->IsEnable()) continue;
        // Leave runs while the sector's object is still active.
        sector->Leave();
        if (GameObject* object = sector->GetGameObject()) object->SetActive(false);
    }
    IStarholdSector* target = screen->GetSector();
    if (!target) {
        Log::Warning("[StarholdManager] the screen " + ShortTypeName(*screen)
                     + " has no sector on the ship; no sector is shown");
        return;
    }
    if (GameObject* object = target->GetGameObject()) {
        // Activation comes before Select, so the sector is selected with its object already
        // showing.
        object->SetActive(true);
        if (auto* camera = object->GetComponentInChildren<Brasswick::Engine::Camera>(true)) {
            camera->GetGameObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    target->Select();
}

// OnDestroy removes these same four commands when the flag is set; a command added here needs its
// removal there.
void StarholdManager::RegisterCommands()
{
    using Brasswick::Log::Console;
    Console::AddCommand(COMMAND_REPORT_SAVE, &StarholdManager::DebugSave);
    Console::AddCommand(COMMAND_DEFAULT_INFO, &Boot::GameConfig::ReportDefaultInfo);
    Console::AddCommand(COMMAND_SAVE_DATA_BASE, &Saves::SaveDataBaseObject::GetLogDataBase);
    Console::AddCommand(COMMAND_GAME_CONTEXT, &Brasswick::GameSystems::Contexts::GameContextSystem::GetLogStringContexts);
    commandsRegistered = true;
}

// The name is taken by value so that the routine owns its copy while it is suspended. A failed
// load is logged and the routine ends normally, which lets HubStart carry on.
Routine StarholdManager::LoadScene(std::string name)
{
    using Boot::AssetBundleHelper;
    co_yield AssetBundleHelper::LoadSceneAsyncIfNotLoaded(name);
    // The scene manager named the file; the hub goes on without the scene.
    if (!AssetBundleHelper::IsSceneLoaded(name)) {
        Log::Error("[StarholdManager] the scene " + name + " did not load; the hub starts without it");
    }
}

Routine StarholdManager::HubStart()
{
    using Boot::SceneConfig;
    using Brasswick::Utils::CustomWaitForNextFrame;
    // Held until the hub's interface scene has been tried, and released even if that scene did not
    // load.
    UIStarhold::IsLocked(true);
    instance = this;
    // Starts from -1, so the first hub start makes it 0 and its first track is turn 0.
    ++metaEnterCounter;
    musicOffset = 0;
    // With no track set, Update does nothing until FirstTrack has played one.
    playing = PlayState{};
    // Must come before the next line, which clears the switch that InitTesting reads. Clearing it
    // keeps a later hub start from being a test start by that switch; testingRequested is left as
    // it is.
    InitTesting();
    Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
    Brasswick::Config::Log::Log::Initialize(std::make_shared<Brasswick::Config::Log::LogConfig>());

    co_yield LoadScene(SceneConfig::CONFIG_SCENE_NAME);
    co_yield LoadScene(SceneConfig::CONFIG_UI_SCENE_NAME());
    if (isTesting) {
        // A StarholdTest on the manager's own object is preferred over one found elsewhere. It
        // runs after the configuration scenes and before the hub's interface scene.
        StarholdTest* test = GetGameObject()->GetComponent<StarholdTest>();
        if (!test) {
            const std::vector<StarholdTest*> tests = GameObject::FindObjectsOfType<StarholdTest>(true);
            if (!tests.empty()) test = tests.front();
        }
        if (test) {
            test->Test();
        } else {
            Log::Warning("[StarholdManager] testing mode, but no StarholdTest is loaded to start the hub with");
        }
    }
    co_yield LoadScene(SceneConfig::META_UI_SCENE_NAME());
    UIStarhold::IsLocked(false);
    if (Brasswick::Sound::SoundLibrary* missionSounds = Brasswick::Sound::SoundLibrary::Instance()) {
        missionSounds->Bus_Sfx_Master_Reverb.SetVolume(1.0f, 0.0f);
    }

    const std::vector<IStarholdSector*> sectors = GetGameObject()->GetComponentsInChildren<IStarholdSector>(true);
    // All sectors are hidden first, one per step, so that the initialisation below shows them
    // singly.
    for (IStarholdSector* sector : sectors) {
        if (GameObject* object = sector->GetGameObject()) object->SetActive(false);
        co_yield CustomWaitForNextFrame();
    }
    for (IStarholdSector* sector : sectors) {
        GameObject* object = sector->GetGameObject();
        if (!object) continue;
        // The sector is active while its Init runs and hidden again before the next one's turn.
        // Sectors without an object are skipped and not initialised.
        object->SetActive(true);
        co_yield sector->Init();
        co_yield CustomWaitForNextFrame();
        object->SetActive(false);
        co_yield CustomWaitForNextFrame();
    }
    if (StarholdSectorMission* mission = GetSector<StarholdSectorMission>()) {
        // The mission sector is only made active here; Select comes from OnChangeScene.
        mission->GetGameObject()->SetActive(true);
        co_yield CustomWaitForNextFrame();
    } else {
        Log::Warning("[StarholdManager] no StarholdSectorMission under the manager; no sector is shown");
    }
    RegisterCommands();
    co_yield CustomWaitForNextFrame();
    if (UIStarhold* root = UIStarhold::instance.Get()) {
        root->Init();
        co_yield CustomWaitForNextFrame();
    } else {
        Log::Warning("[StarholdManager] no hub interface root; the hub interface is not started");
    }
    // Hidden after the interface root's Init, so the loading screen covers the whole setup.
    if (Dungeon::UI::UILoading::Instance()) Dungeon::UI::UILoading::Hide(kLoadingHideDuration);
    ShowPendingInfo();
    if (StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance()) sounds->ambGeneral.Start(kAmbienceFade);
    co_yield FirstTrack();
}

void StarholdManager::ShowPendingInfo()
{
    // Take empties the slot before a window is tried, so a message that cannot be shown is not
    // kept for the next hub start.
    const std::optional<StarholdPendingInfo::Info> info = StarholdPendingInfo::Take();
    if (!info) return;
    Dungeon::UI::UIWindowManager* windows = UIStarholdWindow::Manager();
    Dungeon::UI::UIWindowInfo* window = windows ? windows->Open<Dungeon::UI::UIWindowInfo>() : nullptr;
    if (!window) {
        Log::Warning("[StarholdManager] no window manager to show \"" + info->messageTerm + "\"");
        return;
    }
    using Boot::I2LocalizationManager;
    // The window's callback can outlive the window manager, so it holds an ObjectRef and does
    // nothing once that object is gone.
    const Brasswick::Engine::ObjectRef<Dungeon::UI::UIWindowManager> owner(windows);
    // An empty title term gives an empty title without going through the translation.
    window->Setup(info->titleTerm.empty() ? std::string() : I2LocalizationManager::TranslateAndFormat(info->titleTerm),
                  I2LocalizationManager::TranslateAndFormat(info->messageTerm), [owner] {
                      if (Dungeon::UI::UIWindowManager* current = owner.Get()) current->Close();
                  });
}

Routine StarholdManager::FirstTrack()
{
    co_yield Brasswick::Engine::WaitForSeconds(
        Brasswick::Engine::Random::Range(kFirstTrackDelayMin, kFirstTrackDelayMax));
    PlayMusicHub();
    // The object's own AudioSource, if it has one, waits for the same random delay as the first
    // track.
    if (auto* source = GetGameObject()->GetComponent<Brasswick::Engine::AudioSource>()) source->Play();
}

Routine StarholdManager::NextTrack()
{
    // playing.State stays 1 during this wait; PlayMusicHub puts it back to 0 with the new track.
    co_yield Brasswick::Engine::WaitForSeconds(Brasswick::Engine::Random::Range(kNextTrackDelayMin, kNextTrackDelayMax));
    PlayMusicHub();
}

} // namespace Cindral::Hub
