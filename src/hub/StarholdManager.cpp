#include "hub/StarholdManager.h"

#include "config/AssetBundleHelper.h"
#include "config/SceneConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Log/Console.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/EngineDebug.h"
#include "framework/sound/FmodEventInstance.h"
#include "hub/IStarholdSector.h"
#include "hub/IStarholdWindow.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/UIStarhold.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UILoading.h"

#include <cstdlib>
#include <cxxabi.h>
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
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

StarholdManager::PlayState StarholdManager::currentMusic;

void StarholdManager::AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write)
{
    Saves::SaveState* current = SaveManager::Get();
    if (!current) return;
    SaveResult result;
    if (current->dataStarhold && current->dataStarhold->Settings().IronmanMod()) {
        if (!write) return;
        SaveManager::Save(TYPE::NORMAL, result, current->data.index);
        LogFailure(result, current->data.index);
        return;
    }
    if (!SaveManager::CanAutoSave()) return;
    const std::shared_ptr<Saves::SaveState> target = autosave ? autosave : SaveManager::GetAutosaveState();
    if (!target) return;
    target->dataStarhold = current->dataStarhold;
    if (!write) return;
    SaveManager::Save(target, TYPE::AUTOSAVE, result, target->data.index);
    LogFailure(result, target->data.index);
}

void StarholdManager::PlayMusicHub()
{
    StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance();
    // Without the hub's sound library the hub is silent, as with any missing sound.
    if (!sounds) return;
    const int turn = ((metaEnterCounter + musicOffset) % 4 + 4) % 4;
    Brasswick::Sound::FmodEventInstance* track = &sounds->musicHub;
    if (turn == 1) track = &sounds->musicHub2;
    if (turn == 3) track = &sounds->musicHub3;
    track->Start(0.0f);
    currentMusic = PlayState{track, 0};
}

bool StarholdManager::IsTestingMode()
{
    return !Brasswick::Libraries::ConfigLibrary::Instance() || Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE;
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

void StarholdManager::OnDestroy()
{
    Listen(false);
    if (commandsRegistered) {
        using Brasswick::Log::Console;
        Console::RemoveCommand(COMMAND_DEFAULT_INFO);
        Console::RemoveCommand(COMMAND_HIERARCHY);
        Console::RemoveCommand(COMMAND_GAME_CONTEXT);
        commandsRegistered = false;
    }
    Dungeon::UI::ControllerManager::ClearControllerTypeChangeEvent();
    if (instance.Get() == this) instance.Reset();
}

void StarholdManager::Listen(bool on)
{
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
    IStarholdSector* target = screen->GetSector();
    if (!target) {
        Log::Warning("[StarholdManager] the screen " + ShortTypeName(*screen)
                     + " has no sector on the ship; the sectors do not switch");
        return;
    }
    for (IStarholdSector* sector : GetGameObject()->GetComponentsInChildren<IStarholdSector>(true)) {
        if (!sector->IsEnable()) continue;
        sector->Leave();
        if (GameObject* object = sector->GetGameObject()) object->SetActive(false);
    }
    if (GameObject* object = target->GetGameObject()) {
        object->SetActive(true);
        if (auto* camera = object->GetComponentInChildren<Brasswick::Engine::Camera>(true)) {
            camera->GetGameObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    target->Select();
}

void StarholdManager::RegisterCommands()
{
    using Brasswick::Log::Console;
    Console::AddCommand(COMMAND_DEFAULT_INFO, &Boot::GameConfig::ReportDefaultInfo);
    Console::AddCommand(COMMAND_HIERARCHY, &Brasswick::Utils::EngineDebug::GetHierarchy);
    Console::AddCommand(COMMAND_GAME_CONTEXT, &Brasswick::GameSystems::Contexts::GameContextSystem::GetLogStringContexts);
    commandsRegistered = true;
}

Routine StarholdManager::HubStart()
{
    using Boot::AssetBundleHelper;
    using Boot::SceneConfig;
    UIStarhold::IsLocked(true);
    ++metaEnterCounter;
    musicOffset = 0;
    // Read before the configuration loads: without its registry the hub was opened on its own.
    const bool testing = IsTestingMode();
    co_yield AssetBundleHelper::LoadSceneAsyncIfNotLoaded(SceneConfig::CONFIG_SCENE_NAME);
    co_yield AssetBundleHelper::LoadSceneAsyncIfNotLoaded(SceneConfig::CONFIG_UI_SCENE_NAME());
    if (testing) {
        const std::vector<StarholdTest*> tests = GameObject::FindObjectsOfType<StarholdTest>(true);
        if (!tests.empty()) {
            tests.front()->Test();
        } else {
            Log::Warning("[StarholdManager] testing mode, but no StarholdTest is loaded to start the hub with");
        }
    }
    co_yield AssetBundleHelper::LoadSceneAsyncIfNotLoaded(SceneConfig::META_UI_SCENE_NAME());
    UIStarhold::IsLocked(false);

    const std::vector<IStarholdSector*> sectors = GetGameObject()->GetComponentsInChildren<IStarholdSector>(true);
    for (IStarholdSector* sector : sectors) {
        if (GameObject* object = sector->GetGameObject()) object->SetActive(false);
    }
    for (IStarholdSector* sector : sectors) {
        GameObject* object = sector->GetGameObject();
        if (!object) continue;
        object->SetActive(true);
        co_yield sector->Init();
        co_yield Brasswick::Utils::CustomWaitForNextFrame();
        object->SetActive(false);
    }
    if (StarholdSectorMission* mission = GetSector<StarholdSectorMission>()) {
        mission->GetGameObject()->SetActive(true);
    } else {
        Log::Warning("[StarholdManager] no StarholdSectorMission under the manager");
    }
    RegisterCommands();
    if (UIStarhold* root = UIStarhold::instance.Get()) {
        root->Init();
    } else {
        Log::Warning("[StarholdManager] no hub interface root; the hub interface is not started");
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    if (Dungeon::UI::UILoading::Instance()) Dungeon::UI::UILoading::Hide(kLoadingHideDuration);
    if (StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance()) sounds->ambGeneral.Start(kAmbienceFade);
    PlayMusicHub();
}

} // namespace Cindral::Hub
