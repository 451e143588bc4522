#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "ui/StoryManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIActionQueue;
}
namespace Cindral::Dungeon::Entities {
class SectorConfig;
}
namespace Cindral::UI {
class StoryDialog;
}

namespace Cindral::Hub {

class Deployment;
class IStarholdWindow;
class TutoLauncher;
class UIStarholdAwakeningGauge;
class UIStarholdCamera;
class UIStarholdForgewrightMission;
class UIStarholdNav;
class UIStarholdNavButton;
class UIStarholdResources;
class UIStarholdStoryManager;

// The hub interface's root: the switch between the hub screens and their sectors (with or
// without the glitch), the hub lock, and the one-time start of the hub interface, which ends by
// handing over to the introduction tutorial or to the return from a mission.
// Scene fields, each a path below the root or, for what lives beside it (the root hides all
// its children on its first frame), from a root of its scene: "navButtonDefault" (the
// navigation entry pressed at start), "HUD" (shown and hidden with the root),
// "refStoryManager", "refTutoLauncher", "refUiCamera", "refUiResources",
// "refUiForgewrightMission", "refUiNav", "awakeningGauge".
class UIStarhold : public Brasswick::Engine::Component {
public:
    // Nothing reads it; kept with the root's settings.
    static constexpr float transitionSpeed = 0.5f;
    // The wait between a glitching switch's start and the new screen.
    static constexpr float kGlitchSwitchDelay = 0.25f;
    static constexpr const char* kHubLumivell = "HUBLUMIVELL";
    static constexpr const char* kGlitchSound = "event:/SFX/Glitch/M_HUB_Glitch";
    static constexpr const char* kGlobalSceneName = "StarholdGlobal";

    // Set while a modal window, a dialogue or a scripted sequence owns the hub: the hub's
    // buttons and widgets do nothing.
    static inline bool isLocked = false;
    // The live root; none outside the hub.
    static inline Brasswick::Engine::ObjectRef<UIStarhold> instance;
    // The hub's shared widgets while the hub is loaded; each reads none once it unloads.
    static inline Brasswick::Engine::ObjectRef<UIStarholdNav> uiNav;
    static inline Brasswick::Engine::ObjectRef<UIStarholdStoryManager> storyManager;
    static inline Brasswick::Engine::ObjectRef<TutoLauncher> tutoLauncher;
    static inline Brasswick::Engine::ObjectRef<UIStarholdCamera> uiCamera;
    static inline Brasswick::Engine::ObjectRef<UIStarholdForgewrightMission> uiForgewrightMission;
    // The screen of the last switch; null until the first one and once the root is gone.
    static inline IStarholdWindow* currentWindow = nullptr;
    // Raised at the end of every switch with the new screen. Listeners must unsubscribe when
    // they are disabled or destroyed.
    static inline Brasswick::Delegates::Event<IStarholdWindow*> OnChangeScene;

    static bool IsLocked() { return isLocked; }
    static void IsLocked(bool value) { isLocked = value; }

    // The first hub screen of type T under the live root, inactive ones included; null without
    // a root or such a screen.
    template <class T>
    static T* GetWindow()
    {
        UIStarhold* root = instance.Get();
        if (!root) return nullptr;
        const std::vector<T*> found = root->GetGameObject()->template GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    // Switches the hub to the screen: with the glitch, the glitch at once and the new screen
    // 0.25 s later; without, in the call's frame. A null screen, or no live root to run the
    // switch, is a warning and nothing happens.
    static void DisplaySectorUI(IStarholdWindow* screen, bool glitch);
    // The glitch alone: the sound on the screen (or the current one) and the camera's effect;
    // with neither screen, the camera's effect only.
    static void Glitch(IStarholdWindow* screen);
    // Deactivate or activate the root's object and the HUD; nothing without a live root.
    static void HideSectorsUI();
    static void ShowSectorsUI();

    // The steps of the return from a mission.
    Dungeon::UI::UIActionQueue& ActionQueue() { return *actionQueue; }

    UIStarhold();
    ~UIStarhold() override;

    // The hub interface's one-time start, called by the hub manager once every sector is set up:
    // the bonus blueprints, every screen set up, every initialisable widget initialised, the
    // default navigation entry pressed (only with the ship's scene loaded), then Initialize.
    void Init();
    // The gauge hidden when the campaign runs without the awakening, the mission givers set up,
    // then the return from a mission or the introduction tutorial.
    void Initialize();
    void HideNavControl();
    void HideResources();
    // The return sequence, run on the action queue: a temporary context layer for its whole
    // run; after a mission the run recorded, its report, the canticles it unlocked one by one;
    // the sectors newly offered; the achievement check and the mission givers; after a mission
    // the autosave; the layer popped last. A permanent defeat ends the campaign instead. When
    // the run just ended is the tutorial mission, the return from the tutorial runs instead.
    // A window the host lacks, or a dialogue missing from the story registry, is a warning and
    // its step moves on at once.
    void LaunchRewardScreen();
    // The introduction tutorial: the first dialogue, the first sector's window, the second
    // dialogue, then the tutorial mission.
    void LaunchIntroTutorial();
    void IntroTutorialUnlockSector();
    void IntroTutorialDialog2();
    void IntroTutorialDeploy();
    // The return from the tutorial mission: the starting currency, the campaign's goals, the
    // awakening popup (with the awakening on), the second sector, then the mission screen and
    // the autosave.
    void BackFromTutorialMission(const std::shared_ptr<Deployment>& deployment);
    void BackFromTutorialMissionUnlockMainGoal1();
    void BackFromTutorialMissionUnlockMainGoal2();
    void BackFromTutorialMissionUnlockMainGoal3();
    void BackFromTutorialMissionUnlockSector();
    void BackFromTutorialMissionGoToMission();
    void BackFromTutorialMissionEnd();
    // Sends the mission-end analytics event: level complete for a won run, else level fail,
    // with the mission's name and the run's counters. Nothing without a run or a mission.
    static void ReportLevelComplete(const Deployment* deployment, int canticlesUnlocked);

    UIStarholdAwakeningGauge* AwakeningGauge() const { return awakeningGauge.Get(); }
    UIStarholdResources* UiResources() const { return uiResources.Get(); }
    UIStarholdNavButton* NavButtonDefault() const { return navButtonDefault.Get(); }
    Brasswick::Engine::GameObject* Hud() const { return hud.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum FIELD { NAV_DEFAULT, HUD, STORY, TUTO, CAMERA, RESOURCES, FORGEWRIGHT, NAV, GAUGE, FIELD_COUNT };

    Brasswick::Engine::Routine Switch(IStarholdWindow* screen, bool glitch);
    Brasswick::Engine::Routine After(float seconds, std::function<void()> then);
    // Runs `then` after that much game time: through the time manager, else on the root.
    void Later(float seconds, std::function<void()> then);
    // Plays a dialogue of the story registry (a missing one is a warning and `then` runs at once).
    void PlayDialogue(const std::shared_ptr<::Cindral::UI::StoryDialog>& dialogue, const char* name,
                      std::function<void()> then, bool hide, bool show);
    void PlayMessages(std::vector<Dungeon::UI::StoryManager::StoryMessage> messages, std::function<void()> then, bool hide,
                      bool show);
    // Opens the sector window on the sector, closing into `then`, and marks the sector unlocked.
    void UnlockSector(const std::shared_ptr<Dungeon::Entities::SectorConfig>& sector, std::function<void()> then);
    void OnRewardClosed(const std::shared_ptr<Deployment>& deployment);
    static void OnPermadeathClosed();

    std::string paths[FIELD_COUNT];
    Brasswick::Engine::ObjectRef<UIStarholdNavButton> navButtonDefault;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> hud;
    Brasswick::Engine::ObjectRef<UIStarholdResources> uiResources;
    Brasswick::Engine::ObjectRef<UIStarholdAwakeningGauge> awakeningGauge;
    std::unique_ptr<Dungeon::UI::UIActionQueue> actionQueue;
};

} // namespace Cindral::Hub
