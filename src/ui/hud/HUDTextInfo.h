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
class Label;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// A unit's (or a widget's) floating text panel: three free lines and three damage lines
// (physical, energy, health), each a background with a rich-text label on it that pops in,
// holds and shrinks away on its own sequence, and the death and friendly-fire marks.
// Content fields (child paths below the panel): "pivot"; per line its background and label:
// "bgLine1"/"line1", "bgLine2"/"line2", "bgLine3"/"line3",
// "bgLineDamagePhysical"/"lineDamagePhysical", "bgLineDamageEnergy"/"lineDamageEnergy",
// "bgLineDamageHealth"/"lineDamageHealth"; and the optional marks "containerDeath",
// "containerFriendlyFire". A path that names nothing fails the load; a field left unset is
// warned about once (the marks excepted) and that part is skipped. A line's background is as
// wide as the template makes it, wider when its text needs more room.
class HUDTextInfo : public HUDElement {
public:
    enum LINE { LINE_1, LINE_2, LINE_3, LINE_PHYSICAL, LINE_ENERGY, LINE_HEALTH, LINE_COUNT };

    static constexpr float POP_SECONDS = 0.25f;

    // Set by the first line text written; until then the panel hides itself first.
    bool isInit = false;
    glm::vec3 basePivotPosition{0.0f};

    // Hides the panel, then records where the pivot rests.
    void Initialize() override;
    // Drawn on the unit's interface HUD canvas, over the unit, like its life bar.
    bool IsScreenElement() const override { return true; }

    void SetLine1(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_1, text, color); }
    void SetLine2(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_2, text, color); }
    void SetLine3(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_3, text, color); }
    void SetLinePhysical(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_PHYSICAL, text, color); }
    void SetLineEnergy(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_ENERGY, text, color); }
    void SetLineHealth(const std::string& text, Brasswick::Engine::Color color) { SetLine(LINE_HEALTH, text, color); }

    // Pops the line in over 0.25 s; with a duration above -1 it holds that long, shrinks away
    // over 0.25 s and is hidden; -1 (or less) keeps it until it is hidden. A new show restarts
    // the line from scale 0.
    void ShowLine1(float duration) { ShowLine(LINE_1, duration); }
    void ShowLine2(float duration) { ShowLine(LINE_2, duration); }
    void ShowLine3(float duration) { ShowLine(LINE_3, duration); }
    void ShowLineDamagePhysical(float duration) { ShowLine(LINE_PHYSICAL, duration); }
    void ShowLineDamageEnergy(float duration) { ShowLine(LINE_ENERGY, duration); }
    void ShowLineDamageHealth(float duration) { ShowLine(LINE_HEALTH, duration); }

    // Whether the line is finished: its sequence not playing, or complete.
    bool UpdateLine1() const { return UpdateLine(LINE_1); }
    bool UpdateLine2() const { return UpdateLine(LINE_2); }
    bool UpdateLine3() const { return UpdateLine(LINE_3); }
    bool UpdateLineDamagePhysical() const { return UpdateLine(LINE_PHYSICAL); }
    bool UpdateLineDamageEnergy() const { return UpdateLine(LINE_ENERGY); }
    bool UpdateLineDamageHealth() const { return UpdateLine(LINE_HEALTH); }

    // One line off at once: background inactive and scaled to 0.
    void HideLine1() { HideLine(LINE_1); }
    void HideLine2() { HideLine(LINE_2); }
    void HideLine3() { HideLine(LINE_3); }
    void HideLinePhysical() { HideLine(LINE_PHYSICAL); }
    void HideLineEnergy() { HideLine(LINE_ENERGY); }
    void HideLineHealth() { HideLine(LINE_HEALTH); }

    void SetDead(bool value);
    void SetFriendlyFire(bool value);
    // The pivot at its base position (true) or at the panel's origin (false).
    void SetBasePosition(bool value);
    // Finished lines go off (running ones stay active), the marks too, and every line is
    // scaled to 0.
    void Hide() override;
    // Every sequence killed; all lines and both marks off at once.
    void ForceHide();

    bool UpdateLine(LINE line) const;
    // The line's label text and colour ("" and white without a label).
    const std::string& Text(LINE line) const;
    Brasswick::Engine::Color LineColor(LINE line) const;
    // The line's background, or null.
    Brasswick::Engine::GameObject* LineObject(LINE line) const { return lines[line].background.Get(); }
    Brasswick::Engine::GameObject* DeadMark() const { return containerDeath.Get(); }
    Brasswick::Engine::GameObject* FriendlyFireMark() const { return containerFriendlyFire.Get(); }
    Brasswick::Engine::GameObject* Pivot() const { return pivot.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Line {
        std::string backgroundPath;
        std::string textPath;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> background;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> text;
        std::shared_ptr<Brasswick::Engine::Tween> sequence;
        // The background's width in the template: the least it is drawn at.
        float baseWidth = 0.0f;
    };

    void SetLine(LINE line, const std::string& text, Brasswick::Engine::Color color);
    static void FitBackground(Line& line);
    void ShowLine(LINE line, float duration);
    void HideLine(LINE line);
    void Find();

    std::array<Line, LINE_COUNT> lines;
    bool destroyed = false;
    std::string pivotPath;
    std::string deathPath;
    std::string friendlyFirePath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pivot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerDeath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerFriendlyFire;
};

} // namespace Cindral::Dungeon::UI
