#pragma once

#include "saves/GameNewSaveState.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Button;
class GameObject;
class ParticleSystem;
class PostProcessVolume;
class Routine;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Saves {
class SaveState;
}
namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::Boot {

class MainMenuElements;
class MainMenuLogo;

// The main menu's scene component: the menu's sound, its windows, the Continue entry on the
// most recent save, three text-dump providers, the default entry and the menu's context. New
// game and Continue leave the menu through the state switch behind the loading screen.
//
// Scene fields, object paths of the menu's scene: "uiContainer", "windowManager" (with the
// window manager), "particleRamvelt" (with a
// particle system), "postProcessVolumeLumivell" (with a volume), "buttonContinue" and
// "buttonNewGame" (with buttons), "mainMenuElements", "logoSchismarPlus" and, optional,
// "dlcMenuExtra". A missing one is logged and its part left out.
class MainMenu : public Brasswick::Engine::Component {
public:
    static constexpr const char* AMBIENT_EVENT = "event:/Ambiance/AMB_sfx_Menu_Intro";
    static constexpr const char* MUSIC_EVENT = "event:/Music/M_Music_MainMenu";
    static constexpr float kAmbientFadeIn = 3.0f;
    static constexpr float kAmbientFadeOut = 3.0f;
    static constexpr float kMusicFadeOut = 1.0f;
    static constexpr float kLoadingFade = 0.5f;
    static constexpr float kLumivellFade = 0.5f;
    static constexpr const char* COMMAND_DEFAULT_INFO = "DefaultInfo";
    static constexpr const char* COMMAND_HIERARCHY = "Hierarchy";
    static constexpr const char* COMMAND_GAME_CONTEXT = "GameContext";

    // Set by Continue and New game so that only one of them runs; cleared when the menu starts.
    static inline bool clicked = false;
    // Set when the menu is reached from an ending: the menu then opens the credits once.
    static inline bool fromEndGame = false;
    // The menu of the loaded scene, or null.
    static MainMenu* Instance() { return instance.Get(); }

    MainMenu();
    ~MainMenu() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Opens the new-game window.
    void OpenNewGame();
    // Unless the latch is set: sets it, makes the campaign and switches to the introduction,
    // or to the hub when the options skip the tutorial, behind the loading screen.
    void NewGame(const GameNewSaveState::Data& options);
    // When there is a last save and the latch is clear: sets the latch and loads it.
    void OnClickBtnContinue();
    // Freezes the device in use, remembers the save and shows the loading screen, which then
    // runs CrtLoad. Neither tests nor sets the latch.
    void Load(std::shared_ptr<Saves::SaveState> state);
    // Run by the loading screen once shown: loads the remembered save and switches to the
    // state it was saved in; on failure the player stays in the menu.
    Brasswick::Engine::Routine CrtLoad();
    // The most recent save again: shows Continue with one; without, hides it and hands its
    // focus to New game.
    void RefreshContinue();
    void SelectDefaultGameObject(Brasswick::Engine::GameObject* object);
    // The device in use becomes the forced one, so that the next scenes keep it.
    static void SetControllerType();
    void StopAmbient();
    // An information window over the menu with one validation button.
    void OpenInfo(const std::string& title, const std::string& message, std::function<void()> onValidate);
    // The data-net overlay preview, in and out.
    void ActiveLumivell();
    void DeactiveLumivell();

    std::unique_ptr<Brasswick::Sound::FmodEventInstance> ambMenu;
    std::unique_ptr<Brasswick::Sound::FmodEventInstance> mainMenu;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> uiContainer;
    Brasswick::Engine::ObjectRef<Dungeon::UI::UIWindowManager> windowManager;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particleRamvelt;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::PostProcessVolume> postProcessVolumeLumivell;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> buttonContinue;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Button> buttonNewGame;
    std::shared_ptr<Saves::SaveState> lastSaveState;
    Brasswick::Engine::ObjectRef<MainMenuElements> mainMenuElements;
    std::shared_ptr<Saves::SaveState> loadSaveState;
    Brasswick::Engine::ObjectRef<MainMenuLogo> logoSchismarPlus;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> dlcMenuExtra;
    // The entry that gets the gamepad focus: Continue with a save, else New game.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> defaultSelected;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine Run();
    void SetupWindows();
    void PrepareUi();
    void FindLastSaveState();
    void SetContinueShown(bool shown);
    void UpdateLumivellInput();
    void TweenLumivell(float value);

    static inline Brasswick::Engine::ObjectRef<MainMenu> instance;

    std::string uiContainerPath;
    std::string windowManagerPath;
    std::string particleRamveltPath;
    std::string postProcessVolumeLumivellPath;
    std::string buttonContinuePath;
    std::string buttonNewGamePath;
    std::string mainMenuElementsPath;
    std::string logoSchismarPlusPath;
    std::string dlcMenuExtraPath;
    // Optional: the controller legend the menu registers with the device manager.
    std::string controllerHelperPath;
};

} // namespace Cindral::Boot
