#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Camera;
class Material;
}

namespace Cindral::Hub {

class IStarholdWindow;

// The hub interface's camera: the full-screen glitch played when the hub changes screen, and
// the shake of a sector's 3D camera. When it starts it takes a private copy of the glitch
// material, becomes the instance and takes the camera on its object.
// Scene field: "glitchMaterial", the material the effect draws with.
class UIStarholdCamera : public Brasswick::Engine::Component {
public:
    static constexpr float kGlitchDuration = 0.5f;
    static constexpr float kShakeDuration = 0.2f;
    static constexpr float kShakeStrength = 0.25f;
    static constexpr int kShakeVibrato = 30;
    static constexpr float kShakeRandomness = 90.0f;

    static inline Brasswick::Engine::ObjectRef<UIStarholdCamera> instance;

    std::string glitchMaterial;

    // The full-screen effect of this object with the copy of the glitch material, for 0.5 s from
    // now (a glitch during another starts the 0.5 s again).
    void Glitch();
    bool IsGlitching() const;
    // The name of the material the full-screen effect draws with while the glitch runs, else none.
    std::string ActiveMaterial() const;
    const std::shared_ptr<Brasswick::Engine::Material>& GlitchCopy() const { return glitchCopy; }

    // The instance's camera, or none without an instance.
    static Brasswick::Engine::Camera* GetCamera();
    // Shakes the rotation of the first camera shake under the window's sector (inactive ones
    // included); nothing when there is none.
    static void Shake(IStarholdWindow* window);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TakeGlitchCopy();

    std::shared_ptr<Brasswick::Engine::Material> glitchCopy;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> uiCamera;
};

} // namespace Cindral::Hub
