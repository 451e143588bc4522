#pragma once

#include "scene/intro/SequenceClipIntroSequence.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Camera {
class CameraShake;
}
namespace Brasswick::Engine {
class Image;
class Label;
class Transform;
} // namespace Brasswick::Engine

namespace Cindral::Scene {

// The travel through the warp: two status captions, then the warning logs blinking in red ever
// faster while the camera shakes, a fade to black and the last caption.
// Scene fields: "part1", "txtSyncShip", "txtStateTravel", "txtLeave" (labels), "bg", "fade"
// (images), "gameCameraShaker" (CameraShake), "trLogContainers" (list of paths),
// "logsContainer".
class IntroTravelWarp : public SequenceClipIntroSequence {
public:
    static constexpr int kLogCount = 17;

    IntroTravelWarp();
    ~IntroTravelWarp() override;

    Brasswick::Engine::GameObject* part1 = nullptr;
    Brasswick::Engine::Label* txtSyncShip = nullptr;
    Brasswick::Engine::Label* txtStateTravel = nullptr;
    Brasswick::Engine::Label* txtLeave = nullptr;
    Brasswick::Engine::Image* bg = nullptr;
    Brasswick::Engine::Image* fade = nullptr;
    Brasswick::Camera::CameraShake* gameCameraShaker = nullptr;
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> ambWarp;
    std::vector<Brasswick::Engine::Transform*> trLogContainers;
    Brasswick::Engine::GameObject* logsContainer = nullptr;

    // The wait after log i.
    static float LogWait(int index);
    // Shows entry i of the shuffled logs: its sound, a jump back to its place and a red blink.
    Brasswick::Engine::Routine Spawn(int index);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnInitialize() override;
    Brasswick::Engine::Routine OnBegin() override;
    Brasswick::Engine::Routine OnEnd() override;

private:
    void HideAll();

    std::string paths[9];
    std::vector<std::string> logPaths;
};

} // namespace Cindral::Scene
