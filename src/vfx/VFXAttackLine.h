#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFXLine.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Dungeon::Effects {

// An aim line from an attacker to what it is forced or about to strike. Content field "line":
// a path below the effect to the object scaled along the effect's +Z, its drawing authored
// kLength long from kStartMargin ahead of the effect, so that it ends kEndMargin short of the
// target (none: the line only keeps its target). The line is hidden until it plays; it fades
// in and out through the "_fade" property of its renderers' own materials (the shared ones are
// never touched).
// Without SetDuration the authored duration and autoDestroy hold: each Show schedules an end
// after the duration, which only raises OnEnded unless autoDestroy is set. With it (or with
// autoDestroy), the end fades the line out and raises OnEnded and destroys it `duration`
// seconds after the fade-out began.
class VFXAttackLine : public VFXLine {
public:
    static constexpr float kLength = 4.0f;
    static constexpr float kStartMargin = 0.3f;
    static constexpr float kEndMargin = 0.4f;

    // The line hidden.
    void ResetData() override;
    // Sets the duration and autoDestroy.
    VFXAttackLine& SetDuration(float seconds);
    // Keeps the point and stretches the line toward it.
    void SetTarget(glm::vec3 point) override;
    // The base play (with its end scheduled), the line on and faded in from 0.
    using VFXLine::Play;
    void Play() override;
    void Show();
    // Fades the line out from where its fade stands and stops emission; with autoDestroy, the
    // final end (OnEnded, destruction) comes `duration` seconds later, once.
    void Hide();
    void End() override;

    // Between a Show and the end of the next Hide's fade.
    bool IsShown() const { return shown; }
    Brasswick::Engine::GameObject* GetLine() const { return line.Get(); }
    // The first material's "_fade"; 0 without one.
    float GetFade() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Stretch();
    // The own material instances of every renderer of the line.
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> Materials() const;
    void KillFades() const;

    std::string linePath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> line;
    bool shown = false;
    bool finalEndScheduled = false;
};

} // namespace Cindral::Dungeon::Effects
