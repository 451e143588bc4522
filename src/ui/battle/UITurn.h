#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <string>

namespace Brasswick::Engine {
class Graphic;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// The banner announcing the enemy's and the player's phases: an icon and a background per side
// (the expansion campaign's enemy has its own), and a line of information under the enemy's.
// Every show fades its parts in from 0 over 0.3 s (ease in-sine), every hide fades them out and
// deactivates each when its own fade ends.
// Content fields (child paths below the banner): "iconVexil", "iconCindral", "iconSchismar",
// "bgVexilTurn", "bgCindralTurn", "bgSchismarTurn" (images) and "txtInfoVexil" (label). A path
// naming nothing fails the load; a field left unset is warned about once and that part is
// skipped.
class UITurn : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr const char* kSoundVexilTurn = "event:/UI/M_UI_Jingle_Vexil_Turn";

    enum PART { ICON_VEXIL, ICON_CINDRAL, ICON_SCHISMAR, BG_VEXIL, BG_CINDRAL, BG_SCHISMAR, TXT_INFO_VEXIL, PART_COUNT };

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    // Everything off at once; the enemy's parts stop fading.
    void Hide() override;
    // The enemy's phase; the information line only when `info` is not empty.
    void ShowVexil(const std::string& info);
    void HideVexil();
    void ShowCindral();
    void HideCindral();

    // The part, or null (unset or gone).
    Brasswick::Engine::Graphic* Part(PART part) const;

private:
    // The enemy's icon and background for the current mission.
    PART VexilIcon() const;
    PART VexilBackground() const;
    void FadeIn(PART part);
    void FadeOut(PART part);

    std::array<std::string, PART_COUNT> paths;
    mutable std::array<bool, PART_COUNT> warned{};
};

} // namespace Cindral::Dungeon::UI
