#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
class SceneOperation;
enum class SystemLanguage;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Boot {

class GameInitializeLogo;
class GameInitializeVideo;

// The boot, in the first scene ("Initialize"): touch mode, frame rate and screen, the recovery
// of an interrupted save swap, language, the logo, then the intro card while "Config" and
// "ConfigUITablet" load in the background with activation held; once the card has ended and both are ready it lets them activate,
// starts the platform service, applies the settings and shader colours, and hands over to the
// main menu behind the loading screen. Platform::Update runs every frame it lives.
//
// A boot scene that cannot be loaded, or a configuration without a loading screen, ends the
// run with exit status 1 and an error naming it: the boot never waits on what cannot come.
// Scene fields: "logo" and "video" (object paths with those components) and "skipObject"
// (object path of the skip hint shown once skipping is allowed).
class GameInitialize : public Brasswick::Engine::Component {
public:
    static constexpr int kTargetFrameRate = 30;
    // A background load whose activation is held stops here.
    static constexpr float kLoadedProgress = 0.9f;
    static constexpr float kLoadingScreenDuration = 0.3f;
    static constexpr int kFailedExitCode = 1;

    GameInitialize();
    ~GameInitialize() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The interface language for a system language: French, German, Spanish, Turkish and
    // Russian as themselves, every Chinese as "Chinese (Simplified)", anything else English.
    static void ChooseLanguage(Brasswick::Engine::SystemLanguage language);
    // The local platform service on the data folder, with the achievement rule. A service that
    // fails to start is logged and the boot goes on.
    static void InitializePlatform();
    // The team colours of the gameplay constants as global shader values (the main menu
    // publishes them again).
    static void SetShaderColors();
    void LogoEnded();
    void VideoEnded();
    // Run by the loading screen once shown: unloads "Initialize" (this component with it),
    // loads the main menu, makes it active and hides the loading screen.
    static Brasswick::Engine::Routine GoToMainMenu();
    // Logs the error (even while the configuration keeps the log quiet), keeps it as the boot's
    // failure and asks the run to end with kFailedExitCode.
    static void FailBoot(const std::string& message);
    // What ended the last boot, cause included, for the run's exit message; empty when none did.
    static const std::string& BootFailure() { return bootFailure; }
    static void ClearBootFailure() { bootFailure.clear(); }

    // The current save state; nothing in the boot reads it.
    Saves::SaveState* Save() const;

    Brasswick::Engine::ObjectRef<GameInitializeLogo> logo;
    Brasswick::Engine::ObjectRef<GameInitializeVideo> video;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> skipObject;
    bool loadFinished = false;
    bool videoFinished = false;
    bool mainMenuLoadingStarted = false;
    std::shared_ptr<Brasswick::Engine::SceneOperation> loadConfig;
    std::shared_ptr<Brasswick::Engine::SceneOperation> loadConfigUi;
    bool loadConfigEnded = false;
    bool loadConfigUiEnded = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static inline std::string bootFailure;
    Brasswick::Engine::Routine Run();
    Brasswick::Engine::Routine LoadConfig();
    Brasswick::Engine::Routine LoadConfigUi();
    void SetSkipObjectActive(bool value);

    std::string logoPath;
    std::string videoPath;
    std::string skipObjectPath;
};

} // namespace Cindral::Boot
