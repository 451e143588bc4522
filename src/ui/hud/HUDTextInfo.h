#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Sequence;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// A unit's floating text panel: three free lines and three damage lines (physical, energy,
// health), each popping in and out on its own, and the death and friendly-fire marks. The
// template's root holds child objects "Pivot" and, under it, "Line1", "Line2", "Line3",
// "LinePhysical", "LineEnergy", "LineHealth", "Dead" and "FriendlyFire"; content field
// "basePosition" is where SetBasePosition(true) puts the pivot.
class HUDTextInfo : public HUDElement {
public:
    enum LINE { LINE_1, LINE_2, LINE_3, LINE_PHYSICAL, LINE_ENERGY, LINE_HEALTH, LINE_COUNT };

    static constexpr float POP_SECONDS = 0.25f;

    void SetLine1(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_1, text, color); }
    void SetLine2(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_2, text, color); }
    void SetLine3(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_3, text, color); }
    void SetLinePhysical(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_PHYSICAL, text, color); }
    void SetLineEnergy(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_ENERGY, text, color); }
    void SetLineHealth(const std::string& text, Brasswick::Engine::Color color) { Set(LINE_HEALTH, text, color); }

    // Pops the line in over 0.25 s; with a duration above -1 it stays that long, shrinks away
    // over 0.25 s and is switched off. A new show replaces the line's running sequence.
    void ShowLine1(float duration) { Show(LINE_1, duration); }
    void ShowLine2(float duration) { Show(LINE_2, duration); }
    void ShowLine3(float duration) { Show(LINE_3, duration); }
    void ShowLineDamagePhysical(float duration) { Show(LINE_PHYSICAL, duration); }
    void ShowLineDamageEnergy(float duration) { Show(LINE_ENERGY, duration); }
    void ShowLineDamageHealth(float duration) { Show(LINE_HEALTH, duration); }

    void SetDead(bool value);
    void SetFriendlyFire(bool value);
    // The pivot at its base position (true) or at the panel's origin (false).
    void SetBasePosition(bool value);
    // Lines whose sequence has finished go off, the marks too, and every line is scaled to 0.
    void Hide() override;
    // Every sequence killed; all lines and both marks off at once.
    void ForceHide();

    const std::string& Text(LINE line) const { return lines[line].text; }
    const Brasswick::Engine::Color& LineColor(LINE line) const { return lines[line].color; }
    Brasswick::Engine::GameObject* LineObject(LINE line) const { return lines[line].object.Get(); }
    Brasswick::Engine::GameObject* DeadMark() const { return dead.Get(); }
    Brasswick::Engine::GameObject* FriendlyFireMark() const { return friendlyFire.Get(); }
    Brasswick::Engine::GameObject* Pivot() const { return pivot.Get(); }
    glm::vec3 BasePosition() const { return basePosition; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Line {
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
        std::string text;
        Brasswick::Engine::Color color;
        std::shared_ptr<Brasswick::Engine::Sequence> sequence;
    };

    void Set(LINE line, const std::string& text, Brasswick::Engine::Color color);
    void Show(LINE line, float duration);
    void Find();

    std::array<Line, LINE_COUNT> lines;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> dead;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> friendlyFire;
    glm::vec3 basePosition{0.0f};
};

} // namespace Cindral::Dungeon::UI
