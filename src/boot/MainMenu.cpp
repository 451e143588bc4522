/*
 * Runs the main menu from the loading of its scene to the switch into a game. Awake turns the
 * paths read by LoadFields into references, Start launches the Run routine that loads assets,
 * starts the sound, wires the windows and picks the focused entry, and Update drives the overlay
 * preview. The menu is left through NewGame, or through Load and then CrtLoad, which the loading
 * screen runs. The static latch clicked keeps New game and Continue from both starting, and
 * loadSaveState carries the chosen save from Load to CrtLoad. Scene parts may be absent, so their
 * references are tested before use.
 */
#include "boot/MainMenu.h"

#include "config/AssetBundleArtbookHelper.h"
#include "config/AssetBundleHelper.h"
#include "saves/GameConfig.h"
#include "config/GameConfigKeyBinding.h"
#include "boot/GameInitialize.h"
#include "boot/GameInitializeParts.h"
#include "saves/GameLoadSaveState.h"
#include "saves/GameStateConfig.h"
#include "localization/I2LocalizationManager.h"
#include "boot/MainMenuElements.h"
#include "boot/MainMenuLogo.h"
#include "boot/MainMenuRollover.h"
#include "config/SceneConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Log/Console.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/Utils/EngineDebug.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputMapping.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/TweenConfig.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/mission/UILoading.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/UIWindowSoundtrack.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Log::Console;
using Dungeon::Timelines::TweenConfig;
using Dungeon::UI::ControllerManager;
using Dungeon::UI::ControllerHelper;
using Dungeon::UI::GameContextMainMenu;
using Dungeon::UI::UILoading;
using Dungeon::UI::UIWindowArtbook;
using Dungeon::UI::UIWindowCredits;
using Dungeon::UI::UIWindowInfo;
using Dungeon::UI::UIWindowLoadGame;
using Dungeon::UI::UIWindowManager;
using Dungeon::UI::UIWindowNewGame;
using Dungeon::UI::UIWindowSettings;
using Dungeon::UI::UIWindowSettingsConsole;
using Dungeon::UI::UIWindowSoundtrack;

namespace {

// Shader global that TweenLumivell fades between 0 and 1; Awake puts it at 0, so the preview
// starts switched off.
constexpr const char* LUMIVELL_SLIDER = "Lumivellslider";
constexpr const char* HUB_LUMIVELL = "HUBLUMIVELL";
// Localization keys, not shown text: CrtLoad translates both, and the message takes the load error
// as its format argument.
constexpr const char* LOAD_FAILED_TITLE = "Game/WindowPauseSave";
constexpr const char* LOAD_FAILED_MESSAGE = "DlcSchismar/Game_WindowInfoLoadFailed";

int TweenId(TweenConfig::ID id)
{
    return static_cast<int>(id);
}

} // namespace

// Defined here and not in the header, which only forward-declares FmodEventInstance: destroying
// the unique_ptr members needs the complete type.
MainMenu::MainMenu() = default;
MainMenu::~MainMenu() = default;

// Each member's current value is passed as the fallback, so a field the scene leaves out keeps its
// path empty. Awake relies on that to tell whether the optional extra and the legend were given.
void MainMenu::LoadFields(const FieldReader& fields)
{
    uiContainerPath = fields.GetString("uiContainer", uiContainerPath);
    windowManagerPath = fields.GetString("windowManager", windowManagerPath);
    particleRamveltPath = fields.GetString("particleRamvelt", particleRamveltPath);
    postProcessVolumeLumivellPath = fields.GetString("postProcessVolumeLumivell", postProcessVolumeLumivellPath);
    buttonContinuePath = fields.GetString("buttonContinue", buttonContinuePath);
    buttonNewGamePath = fields.GetString("buttonNewGame", buttonNewGamePath);
    mainMenuElementsPath = fields.GetString("mainMenuElements", mainMenuElementsPath);
    logoSchismarPlusPath = fields.GetString("logoSchismarPlus", logoSchismarPlusPath);
    dlcMenuExtraPath = fields.GetString("dlcMenuExtra", dlcMenuExtraPath);
    controllerHelperPath = fields.GetString("controllerHelper", controllerHelperPath);
}

void MainMenu::Awake()
{
    // From here on Instance() gives this menu, which the achievements entry and CrtLoad rely on.
    instance = this;
    uiContainer = GameInitializeParts::FindObject(*this, "uiContainer", uiContainerPath);
    windowManager = GameInitializeParts::Find<UIWindowManager>(*this, "windowManager", windowManagerPath);
    particleRamvelt = GameInitializeParts::Find<ParticleSystem>(*this, "particleRamvelt", particleRamveltPath);
    postProcessVolumeLumivell =
        GameInitializeParts::Find<PostProcessVolume>(*this, "postProcessVolumeLumivell", postProcessVolumeLumivellPath);
    buttonContinue = GameInitializeParts::Find<Button>(*this, "buttonContinue", buttonContinuePath);
    buttonNewGame = GameInitializeParts::Find<Button>(*this, "buttonNewGame", buttonNewGamePath);
    mainMenuElements = GameInitializeParts::Find<MainMenuElements>(*this, "mainMenuElements", mainMenuElementsPath);
    logoSchismarPlus = GameInitializeParts::Find<MainMenuLogo>(*this, "logoSchismarPlus", logoSchismarPlusPath);
    // Optional: content packs may bring nothing extra.
    if (!dlcMenuExtraPath.empty()) {
        dlcMenuExtra = GameInitializeParts::FindObject(*this, "dlcMenuExtra", dlcMenuExtraPath);
    }
    // The menu's contexts fill this legend; it goes with the menu (cleared in OnDestroy).
    if (!controllerHelperPath.empty()) {
        ControllerManager::SetControllerHelper(
            GameInitializeParts::Find<ControllerHelper>(*this, "controllerHelper", controllerHelperPath));
    }

    ShaderGlobals::SetGlobalFloat(LUMIVELL_SLIDER, 0.0f);
    ShaderGlobals::SetGlobalFloat(HUB_LUMIVELL, 1.0f);
    // Hidden until Run has searched the saves, so the entry is not offered while lastSaveState is
    // still null.
    SetContinueShown(false);
    if (Button* continueButton = buttonContinue.Get()) {
        continueButton->OnClick().AddListener([this] { OnClickBtnContinue(); });
    }
}

void MainMenu::Start()
{
    // The legend stands in the scene as placed: only a gamepad player sees it.
    if (ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        ControllerManager::HideControllerHelper();
    }
    // The rest of the start-up waits for loads, so it runs as a routine; Update may already answer
    // the preview input meanwhile.
    StartRoutine(Run());
}

// The order matters: assets first, then sound, windows and interface, then the save search that
// decides the default entry, then the display of the entries, and only after that the focus and
// the context.
Routine MainMenu::Run()
{
    if (MainMenuLogo* logo = logoSchismarPlus.Get()) logo->Show();
    if (GameObject* extra = dlcMenuExtra.Get()) extra->SetActive(true);
    // The latch is static and outlives the menu: still set by the click that started the previous
    // game, it would make NewGame and Continue return at once.
    clicked = false;
    // Awaited before the rest because the configuration scene sets up the context system, which is
    // used near the end of this routine.
    co_yield AssetBundleHelper::LoadSceneAsyncIfNotLoaded(SceneConfig::CONFIG_SCENE_NAME);
    co_yield AssetBundleArtbookHelper::Load();

    // The ambience fades in over kAmbientFadeIn, while the music starts with a fade of 0. Both are
    // members, so that StopAmbient can reach them later.
    ambMenu = std::make_unique<Brasswick::Sound::FmodEventInstance>(AMBIENT_EVENT);
    ambMenu->Start(kAmbientFadeIn);
    mainMenu = std::make_unique<Brasswick::Sound::FmodEventInstance>(MUSIC_EVENT);
    mainMenu->Start(0.0f);
    GameInitialize::SetShaderColors();

    // Must come before a window is opened: the windows get their callbacks here, including the
    // credits window that may open at the end of this routine.
    SetupWindows();
    PrepareUi();
    FindLastSaveState();
    // New game is the fallback, replaced by Continue when a save exists and its button is there.
    // With neither button this stays null, and SelectDefaultGameObject returns without doing
    // anything.
    defaultSelected = buttonNewGame ? buttonNewGame->GetGameObject() : nullptr;
    if (lastSaveState) {
        SetContinueShown(true);
        if (buttonContinue) defaultSelected = buttonContinue->GetGameObject();
    }

    // OnDestroy removes these three by the same names; a command added here needs its removal
    // there.
    Console::AddCommand(COMMAND_DEFAULT_INFO, &GameConfig::ReportDefaultInfo);
    Console::AddCommand(COMMAND_HIERARCHY, &Brasswick::Utils::EngineDebug::GetHierarchy);
    Console::AddCommand(COMMAND_GAME_CONTEXT, &GameContextSystem::GetLogStringContexts);

    // Waits until the entries have been displayed, so that the focus does not land on one that is
    // still to appear.
    if (MainMenuElements* elements = mainMenuElements.Get()) co_yield elements->Display();

    SelectDefaultGameObject(defaultSelected.Get());
    // Both the system and the menu's own context may be absent; the menu then goes on without
    // setting one.
    if (GameContextSystem::Instance() && GameContextMainMenu::Instance()) {
        GameContextSystem::SetContext(GameContextMainMenu::Instance(), GameContextSystem::INDEX::MAIN);
    }
    // Yields once after the focus and the context are in place, before the credits may open over
    // the menu.
    co_yield nullptr;

    if (fromEndGame) {
        // Static like the latch, so it is cleared before the credits open: a later visit to the
        // menu would otherwise show them again.
        fromEndGame = false;
        if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowCredits>();
    }
}

namespace {

// The window of type T of the menu's manager, or null with an error naming it.
template <class T>
T* MenuWindow(UIWindowManager& manager, const char* name)
{
    T* window = manager.GetWindow<T>();
    if (!window) Log::Error(std::string("[MainMenu] the scene has no ") + name + " window; it is left out");
    return window;
}

} // namespace

// Hands each window the callbacks through which it acts on the menu. The lambdas hold the manager
// as a raw pointer, so they are valid only as long as it lives. MenuWindow logs a window that is
// absent, while the two optional ones are fetched directly and skipped silently.
void MainMenu::SetupWindows()
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager) return;
    manager->Initialize();
    auto close = [manager] { manager->Close(); };
    if (auto* window = MenuWindow<UIWindowNewGame>(*manager, "new-game")) {
        // The window is closed first, then NewGame runs under its latch, so validating twice does
        // not make a second campaign.
        window->Setup(manager, close, [this, manager](const GameNewSaveState::Data& options) {
            manager->Close();
            NewGame(options);
        });
    }
    if (auto* window = MenuWindow<UIWindowLoadGame>(*manager, "load")) {
        window->Setup(
            manager,
            [this, manager, window] {
                // Refreshed once closed: closing gives the focus back to the entry that had it,
                // which the refresh may then have to move off a hidden Continue.
                static_cast<Dungeon::UI::UIWindow*>(window)->onClose = [this] { RefreshContinue(); };
                manager->Close();
            },
            [this, manager](const std::shared_ptr<Saves::SaveState>& state) {
                // Unlike the cancel callback, this one installs no refresh of Continue: the chosen
                // save goes straight to Load.
                manager->Close();
                Load(state);
            });
    }
    if (auto* window = MenuWindow<UIWindowCredits>(*manager, "credits")) window->Setup(close);
    // The artbook window is optional.
    if (auto* window = manager->GetWindow<UIWindowArtbook>()) window->Setup(close);
    // So is the soundtrack window.
    if (auto* window = manager->GetWindow<UIWindowSoundtrack>()) window->Setup(close);
    if (auto* window = MenuWindow<UIWindowSettings>(*manager, "settings")) window->Setup(manager, close);
    if (auto* window = MenuWindow<UIWindowSettingsConsole>(*manager, "reduced settings")) {
        window->Setup(manager, close);
    }
}

// Creates nothing yet: the campaign is made when the window validates its options, through the
// callback given in SetupWindows.
void MainMenu::OpenNewGame()
{
    if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowNewGame>();
}

// Without a manager or an information window nothing is shown, and onValidate is dropped without
// being called. The text and the callback are set after opening, anew for each message.
void MainMenu::OpenInfo(const std::string& title, const std::string& message, std::function<void()> onValidate)
{
    UIWindowManager* manager = windowManager.Get();
    if (!manager) return;
    if (auto* window = manager->Open<UIWindowInfo>()) window->Setup(title, message, std::move(onValidate));
}

// Runs before the entries are displayed, and is skipped when the scene gives no container.
void MainMenu::PrepareUi()
{
    GameObject* root = uiContainer.Get();
    if (!root) return;
    Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*root);
}

// Keeps the save with the greatest dateUpdated, skipping null entries. The comparison is strict,
// so on a tie the first one listed wins: dates 5, 9, 9 give the second save. Starting from null
// also forgets a save that has been deleted since the last search.
void MainMenu::FindLastSaveState()
{
    lastSaveState = nullptr;
    for (const std::shared_ptr<Saves::SaveState>& state : Saves::SaveManager::GetAllSaveStates()) {
        if (state && (!lastSaveState || state->data.dateUpdated > lastSaveState->data.dateUpdated)) {
            lastSaveState = state;
        }
    }
}

// Switches the button's whole object on or off; without a button it does nothing.
void MainMenu::SetContinueShown(bool shown)
{
    if (Button* continueButton = buttonContinue.Get()) continueButton->GetGameObject()->SetActive(shown);
}

// Runs when the load window is closed without a choice, since the list of saves may differ from
// the one Run saw. With a save left, the default entry and the focus stay as they are.
void MainMenu::RefreshContinue()
{
    FindLastSaveState();
    if (lastSaveState) {
        SetContinueShown(true);
        return;
    }
    GameObject* continueObject = buttonContinue ? buttonContinue->GetGameObject() : nullptr;
    const EventSystem* events = EventSystem::Current();
    // The selection when there is one (gamepad), else the entry that would get it.
    const GameObject* focus = events && events->CurrentSelectedGameObject() ? events->CurrentSelectedGameObject()
                                                                            : defaultSelected.Get();
    // Taken before the entry is hidden, as hiding it may change the selection. The test on
    // continueObject keeps two null pointers from counting as a match. With Continue focused and
    // no save left this is true, and New game takes over; with the focus on another entry it is
    // false, and the selection is not touched.
    const bool hadFocus = continueObject && focus == continueObject;
    SetContinueShown(false);
    // Done even when the focus was elsewhere, so that the default no longer points to the hidden
    // entry.
    if (buttonNewGame) defaultSelected = buttonNewGame->GetGameObject();
    if (hadFocus) SelectDefaultGameObject(defaultSelected.Get());
}

// Records the object as the default, then tells its highlight, the event system and the controller
// manager, which each track the focus on their own. The event system is made to select it only
// when it has no selection yet. A null object changes nothing.
void MainMenu::SelectDefaultGameObject(GameObject* object)
{
    if (!object) return;
    defaultSelected = object;
    // The highlight marks the focused entry from the start, not only after a rollover.
    if (auto* rollover = object->GetComponent<MainMenuRollover>()) rollover->PlaceHighlight();
    if (EventSystem* events = EventSystem::Current()) {
        events->SetFirstSelectedGameObject(object);
        // The event system selects its first entry only on its first frame, long before the
        // menu has shown its entries: unselected, the first arrow press would only select this
        // entry, and be lost as a move.
        if (!events->CurrentSelectedGameObject()) {
            if (auto* rollover = object->GetComponent<MainMenuRollover>()) {
                rollover->SelectQuietly();
            } else {
                events->SetSelectedGameObject(object);
            }
        }
    }
    ControllerManager::SetSelectedObject(object);
}

// The latch is taken before anything else, and the campaign is made before the target is settled,
// because skipping the tutorial edits the new save. With skipTutorial the target is meta, without
// it intro.
void MainMenu::NewGame(const GameNewSaveState::Data& options)
{
    if (clicked) return;
    clicked = true;
    SetControllerType();
    StopAmbient();
    Brasswick::Platform::Platform::Get()->AnalyticsGameStart();
    GameNewSaveState::NewGame(options);
    Brasswick::Sound::FmodConfig::StopMusic(kMusicFadeOut);
    const GameStateConfig::State* target = &GameStateConfig::intro;
    if (options.skipTutorial) {
        // Read after GameNewSaveState::NewGame, so that the skip is written to the new campaign
        // and not to an earlier save.
        if (Saves::SaveState* state = Saves::SaveManager::Get(); state && state->dataStarhold) {
            state->dataStarhold->SkipTutorial();
            // An ironman campaign is already on disk: written before the skip, its slot would
            // start the introduction's tutorial again on Continue.
            GameNewSaveState::SaveIronman();
        }
        target = &GameStateConfig::meta;
    }
    // The last argument is true here, while CrtLoad passes false because it already runs behind
    // the loading screen.
    UILoading::GoTo(*target, {}, true);
}

// Without a save the click returns before the latch is set, so New game still works afterwards.
void MainMenu::OnClickBtnContinue()
{
    if (!lastSaveState || clicked) return;
    clicked = true;
    Load(lastSaveState);
}

void MainMenu::Load(std::shared_ptr<Saves::SaveState> state)
{
    SetControllerType();
    // Shared ownership keeps the save alive until CrtLoad runs, whatever the load window does with
    // its list. It must be set before Show, as CrtLoad takes no argument and gives up when this is
    // null.
    loadSaveState = std::move(state);
    // The fade may outlive the menu (a switch started elsewhere): then nothing is loaded.
    UILoading::Show(kLoadingFade, [self = ObjectRef<MainMenu>(this)] {
        MainMenu* menu = self.Get();
        return menu ? menu->CrtLoad() : Routine();
    });
}

Routine MainMenu::CrtLoad()
{
    co_yield nullptr;
    // The loading screen runs this; the menu may have gone in the meantime.
    if (Instance() != this || !loadSaveState) co_return;
    // A reference of its own: the save is read again after the load, which then does not depend on
    // the member staying unchanged.
    const std::shared_ptr<Saves::SaveState> state = loadSaveState;
    Saves::SaveResult result;
    // Loads by slot index; success and the error text come back through result.
    GameLoadSaveState::Load(state->data.index, result);
    if (!result.Succeeded()) {
        // Opened before the loading screen is hidden, so the message is already there when the
        // menu reappears. Validating it leads to the load window, where another save can be
        // picked.
        OpenInfo(LocalizationManager::Translate(LOAD_FAILED_TITLE),
                 I2LocalizationManager::TranslateAndFormat(LOAD_FAILED_MESSAGE, {result.error}), [this] {
                     if (UIWindowManager* manager = windowManager.Get()) manager->Open<UIWindowLoadGame>();
                 });
        UILoading::Hide(kLoadingFade);
        co_return;
    }
    // Reached only after a successful load, so a failure leaves the menu's sound playing. The
    // menu's own two events are not stopped here but in OnDestroy.
    Brasswick::Sound::FmodConfig::StopMusic(kMusicFadeOut);
    // A save made in the STARHOLD state leads to the hub, and one in another state to the dungeon.
    // Only the dungeon needs the callback, which raises isLoadingSave for its manager.
    if (state->IsState(Saves::SaveState::Data::STATE::STARHOLD)) {
        UILoading::GoTo(GameStateConfig::meta, {}, false);
    } else {
        UILoading::GoTo(GameStateConfig::dungeon, [] { Dungeon::Exploration::DungeonManager::isLoadingSave = true; },
                        false);
    }
}

// The type is read before the override is put in place, so what gets frozen is the device in use
// at that moment. GameConfig and ControllerManager must receive the same value.
void MainMenu::SetControllerType()
{
    const ControllerManager::CONTROLLER_TYPE type = ControllerManager::GetControllerType();
    GameConfig::OVERRIDE_CONTROLLER_TYPE = true;
    GameConfig::OVERRIDED_CONTROLLER_TYPE = static_cast<int>(type);
    ControllerManager::SetOverrideControllerType(type);
}

// Either event is null when the menu goes away before Run has created it. After New game this runs
// twice, once from NewGame and once from OnDestroy.
void MainMenu::StopAmbient()
{
    if (ambMenu) ambMenu->Stop(kAmbientFadeOut);
    if (mainMenu) mainMenu->Stop(kMusicFadeOut);
}

void MainMenu::Update()
{
    UpdateLumivellInput();
}

// The preview is held, not toggled: pressing fades it in and releasing fades it out. Only the
// device in use is read, the gamepad through a fixed shoulder action and the keyboard through the
// player's key binding.
void MainMenu::UpdateLumivellInput()
{
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    bool down = false;
    bool up = false;
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        const InputMapping* player = ControllerManager::Player();
        if (!player) return;
        const int id = ControllerManager::GetActionId(ControllerManager::CONTROLLER_MAPPING::RIGHT_SHOULDER_2);
        down = player->GetButtonDown(id);
        up = player->GetButtonUp(id);
    } else {
        const KeyCode key = GameConfigKeyBinding::Get(GameConfigKeyBinding::GameAction::ActionLumivell);
        down = input->GetKeyboard().GetKeyDown(key);
        up = input->GetKeyboard().GetKeyUp(key);
    }
    // The release is tested last, so a press and a release seen in the same frame end with the
    // preview fading out.
    if (down) ActiveLumivell();
    if (up) DeactiveLumivell();
}

// The particles switch at once, while the shader slider and the volume's weight fade over
// kLumivellFade.
void MainMenu::ActiveLumivell()
{
    if (ParticleSystem* particles = particleRamvelt.Get()) particles->GetGameObject()->SetActive(true);
    TweenLumivell(1.0f);
}

void MainMenu::DeactiveLumivell()
{
    if (ParticleSystem* particles = particleRamvelt.Get()) particles->GetGameObject()->SetActive(false);
    TweenLumivell(0.0f);
}

// Kills the running fades before starting new ones, otherwise a fade in and a fade out would write
// the same value in turn. The getters read the current value, so a release when the slider has
// reached 0.4 fades from 0.4 down to 0, without a jump to 1.
void MainMenu::TweenLumivell(float value)
{
    Tweens::KillById(TweenId(TweenConfig::ID::TWEEN_ADJUST_COLOR));
    Tweens::To<float>([] { return ShaderGlobals::GetGlobalFloat(LUMIVELL_SLIDER); },
                      [](const float& v) { ShaderGlobals::SetGlobalFloat(LUMIVELL_SLIDER, v); }, value, kLumivellFade)
        ->SetId(TweenId(TweenConfig::ID::TWEEN_ADJUST_COLOR));
    Tweens::KillById(TweenId(TweenConfig::ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT));
    // Without a volume the shader slider still fades; only the weight is left out.
    if (PostProcessVolume* volume = postProcessVolumeLumivell.Get()) {
        Tweens::To<float>([volume] { return volume->weight; }, [volume](const float& v) { volume->weight = v; }, value,
                          kLumivellFade)
            ->SetId(TweenId(TweenConfig::ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT))
            .SetTarget(volume);
    }
}

// Undoes what Awake and Run left in places that outlive the menu: artbook assets, console
// commands, sounds, contexts, the controller legend and the static instance.
void MainMenu::OnDestroy()
{
    AssetBundleArtbookHelper::Unload();
    Console::RemoveCommand(COMMAND_DEFAULT_INFO);
    Console::RemoveCommand(COMMAND_HIERARCHY);
    Console::RemoveCommand(COMMAND_GAME_CONTEXT);
    StopAmbient();
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
    ControllerManager::SetControllerHelper(nullptr);
    // Another menu may have taken the instance in its own Awake before this one is destroyed; an
    // unconditional reset would leave Instance() null while that menu lives.
    if (instance.Get() == this) instance.Reset();
}

} // namespace Cindral::Boot
