#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFXLine.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}

namespace Cindral::Dungeon::Effects {

// An aim line from an attacker to what it is forced or about to strike. Content fields: "line"
// (a path below the effect: the object scaled along the effect's +Z, its drawing authored
// kLength long from kStartMargin ahead of the effect, so that it ends kEndMargin short of the
// target; none: the line only keeps its target) and "fadeDuration" (seconds a hide takes, 0.3 by default).
class VFXAttackLine : public VFXLine {
public:
    static constexpr float kLength = 4.0f;
    static constexpr float kStartMargin = 0.3f;
    static constexpr float kEndMargin = 0.4f;

    float fadeDuration = 0.3f;

    // Plays the line and shows it at full width.
    void Show();
    // A played line is drawn at full width, stretched to its target, whoever plays it.
    using VFXLine::Play;
    void Play() override;
    // Fades the line out (its width to nothing over `fadeDuration`), then hides it.
    void Hide();
    // Keeps the point and stretches the line from the effect's position to it.
    void SetTarget(glm::vec3 point) override;
    // Destroys the effect once that many seconds have passed.
    void SetDuration(float seconds);
    // Between a Show and the end of the next Hide's fade.
    bool IsShown() const { return shown; }
    Brasswick::Engine::GameObject* GetLine() const { return line.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The line starts hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    void Stretch();

    std::string linePath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> line;
    // The line's authored cross-section (its x and y scale).
    float width = 1.0f;
    float height = 1.0f;
    std::shared_ptr<Brasswick::Engine::Tween> fade;
    bool shown = false;
};

} // namespace Cindral::Dungeon::Effects
