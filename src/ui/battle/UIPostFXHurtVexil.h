#pragma once

#include "platform/scene/Component.h"
#include "ui/ScreenPass.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// The enemy side's hurt flash: Play enables the component and draws a fresh copy of the material
// over the whole screen, its "_Slider" rising from 0 to 1 at half the duration and back to 0 and
// its "Fade" the part of the duration elapsed; once the duration has passed the copy is dropped,
// and on the next frame the component disables itself, leaving "_Slider" at 0. With
// `alwaysActive` (content field) the material is drawn as given until the component disables
// itself, and kept. A registered mission screen, found through UIManager::GetUI.
class UIPostFXHurtVexil : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSlider = "_Slider";
    static constexpr const char* kFade = "Fade";

    bool alwaysActive = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Disables the component and activates its object.
    void Initialize() override;
    void Show() {}
    void Hide() override {}
    void Play(const std::shared_ptr<Brasswick::Engine::Material>& material, float duration);

    // The working copy, else none.
    const std::shared_ptr<Brasswick::Engine::Material>& Material() const { return material; }
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }
    // Whether the pass is on screen now.
    bool IsDrawn() const { return pass.IsDrawn(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // The picture's processing: after every update, before the frame is drawn.
    void LateUpdate() override;

private:

    std::shared_ptr<Brasswick::Engine::Material> material;
    float duration = 0.0f;
    float elapsed = 0.0f;
    ScreenPass pass{"UIPostFXHurtVexil"};
};

} // namespace Cindral::Dungeon::UI
