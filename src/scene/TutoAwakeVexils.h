#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::Camera {
class CameraShake;
}
namespace Brasswick::Engine {
class MeshRenderer;
class PostProcessVolume;
} // namespace Brasswick::Engine

namespace Cindral::Scene {

// The awakening of the tutorial's tomb: consoles, the central computer, the broken computers,
// the cognition props, a growing chromatic aberration, a trembling camera, the fog and the
// sarcophagi come on one after the other. The tomb's scene events call TurnOffAll and
// TurnOnAllDelayed.
// Scene fields (paths below the object or from a root of its scene): "cameraShake",
// "postProcessVolume", "propComputer", "meshPropComputerConsoles" (list),
// "meshPropComputerMiddle", "meshPropComputerMiddleDeco", "propsCognitions" (list),
// "propComputersBroken01", "propComputersBroken02", "propsSarcophagus" (list), "fogPlane";
// "shakeTrauma" (a number). Scene events reach it as component "TutoAwakeVexils", methods
// "TurnOffAll" and "TurnOnAllDelayed".
class TutoAwakeVexils : public Brasswick::Engine::Component {
public:
    static constexpr const char* kEmission = "_EmissionIntensity";
    static constexpr const char* kFogIntensity = "_Intensity";

    Brasswick::Camera::CameraShake* cameraShake = nullptr;
    Brasswick::Engine::PostProcessVolume* postProcessVolume = nullptr;
    Brasswick::Engine::GameObject* propComputer = nullptr;
    float shakeTrauma = 0.0f;
    std::vector<Brasswick::Engine::MeshRenderer*> meshPropComputerConsoles;
    Brasswick::Engine::MeshRenderer* meshPropComputerMiddle = nullptr;
    Brasswick::Engine::MeshRenderer* meshPropComputerMiddleDeco = nullptr;
    std::vector<Brasswick::Engine::GameObject*> propsCognitions;
    Brasswick::Engine::MeshRenderer* propComputersBroken01 = nullptr;
    Brasswick::Engine::MeshRenderer* propComputersBroken02 = nullptr;
    std::vector<Brasswick::Engine::GameObject*> propsSarcophagus;
    Brasswick::Engine::MeshRenderer* fogPlane = nullptr;

    void TurnOffAll();
    static void TurnOffProp(Brasswick::Engine::GameObject* prop);
    static void TurnOnProp(Brasswick::Engine::GameObject* prop);
    Brasswick::Engine::Routine TurnOnAllDelayed();

    // A renderer's own material value (0 without a material).
    static float Emission(const Brasswick::Engine::MeshRenderer* renderer, const char* property = kEmission);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // A path that is set but names nothing (or an object without the part wanted) fails the
    // load naming the field; an unset part is only passed over.
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    // Lets scene events call TurnOffAll and TurnOnAllDelayed (the latter starts the awakening
    // on the component) by their names.
    static void RegisterSceneCalls();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void SetEmission(Brasswick::Engine::MeshRenderer* renderer, float value, const char* property = kEmission);
    static void TweenEmission(Brasswick::Engine::MeshRenderer* renderer, float value, float duration, bool flicker);
    void TweenTrauma(float value, float duration, std::function<void()> done);

    enum PATH { CAMERA, VOLUME, COMPUTER, MIDDLE, MIDDLE_DECO, BROKEN_1, BROKEN_2, FOG, PATH_COUNT };
    std::string paths[PATH_COUNT];
    std::vector<std::string> consolePaths;
    std::vector<std::string> cognitionPaths;
    std::vector<std::string> sarcophagusPaths;
};

} // namespace Cindral::Scene
