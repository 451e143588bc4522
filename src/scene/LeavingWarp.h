#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Camera {
class CameraShake;
}
namespace Brasswick::Engine {
class Image;
class Label;
class MeshRenderer;
class PostProcessVolume;
class Transform;
} // namespace Brasswick::Engine
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::UI {
class StoryManager;
class UIFadeEffect;
class UIStarholdProgressiveText;
} // namespace Cindral::Dungeon::UI

namespace Cindral::Scene {

class IntroductionText;

// The exit-from-transit introduction, one component for the whole cutscene: an opening text, the
// months-later caption, the speaker's caption and the dialogue over the planet view, the warp
// (entered by the scene), the arrival lines and the hub. From the months-later caption on,
// Escape leaves for the hub; the first of Escape and the last fade leaves, once.
// Scene fields (paths below the object or from a root of its scene): "trLogContainers" (list),
// "logsContainer", "part0", "portalCards", "rotator", "planetUI", "fxs", "part1", "part2",
// "gameCameraShaker", "storyManager", "imgBlackBackground", "txtCorrabin", "txtSyncShip",
// "txtStateTravel", "txtLeave", "txtAnimated1".."3", "grimvaleIntro", "postProcess",
// "monthsLater"; "lumivellMapLoop" (event path).
class LeavingWarp : public Brasswick::Engine::Component {
public:
    static constexpr int kLogCount = 17;
    static constexpr const char* kLines[3] = {"Location: Calvarrow.", "Planet: Veyloth.", "Coordinates: 3.141592x1.618034."};

    LeavingWarp();
    ~LeavingWarp() override;

    std::vector<Brasswick::Engine::Transform*> trLogContainers;
    Brasswick::Engine::GameObject* logsContainer = nullptr;
    Brasswick::Engine::GameObject* part0 = nullptr;
    Brasswick::Engine::GameObject* portalCards = nullptr;
    Brasswick::Engine::GameObject* rotator = nullptr;
    Brasswick::Engine::MeshRenderer* planetUI = nullptr;
    Brasswick::Engine::GameObject* fxs = nullptr;
    Brasswick::Engine::GameObject* part1 = nullptr;
    Brasswick::Engine::GameObject* part2 = nullptr;
    Brasswick::Camera::CameraShake* gameCameraShaker = nullptr;
    Dungeon::UI::StoryManager* storyManager = nullptr;
    Brasswick::Engine::Image* imgBlackBackground = nullptr;
    Brasswick::Engine::Label* txtCorrabin = nullptr;
    Brasswick::Engine::Label* txtSyncShip = nullptr;
    Brasswick::Engine::Label* txtStateTravel = nullptr;
    Brasswick::Engine::Label* txtLeave = nullptr;
    Dungeon::UI::UIStarholdProgressiveText* txtAnimated[3] = {};
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambIntroCorrabin;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambWarp;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> musicCinematicTxt;
    std::string lumivellMapLoop;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> lumivellMapLoopInstance;
    std::vector<std::shared_ptr<Brasswick::Sound::FmodEventInstance>> toStop;
    IntroductionText* grimvaleIntro = nullptr;
    Brasswick::Engine::PostProcessVolume* postProcess = nullptr;
    std::function<void()> OnEscape;
    Dungeon::UI::UIFadeEffect* monthsLater = nullptr;
    bool cursorHidden = false;
    // How often the hub was asked for (tests read it).
    int hubSwitches = 0;

    // Called by the scene once the dialogue has been played.
    void EnterWarp();
    void Exit();
    static Brasswick::Engine::Routine TimingCoroutine(float seconds, std::function<void()> callback);
    static Brasswick::Engine::Routine DisplayTextCenter(Brasswick::Engine::Label* label);
    Brasswick::Engine::Routine Spawn(int index);
    void HideCursor();
    void ShowCursor();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine Opening();
    Brasswick::Engine::Routine StartIntro();
    Brasswick::Engine::Routine PlayWarp();
    void MessageEnded(int index);
    void OpenPlanet();
    void TransitionPlanet();
    // Starts the last fade to black; false when the leaving has already begun.
    bool BeginLeaving();
    void SwitchToHub();
    void StopSounds(float musicFade);

    std::vector<std::string> logPaths;
    std::vector<std::string> paths;
    bool leaving = false;
    bool switched = false;
    bool listening = false;
};

} // namespace Cindral::Scene
