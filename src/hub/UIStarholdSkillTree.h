#pragma once

#include "ui/UIPanel.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Hub {

class ForgewrightData;
class UIStarholdSkillTreePopup;

// The discipline skill-tree panel of the customisation screen. For now it keeps the commander it
// was given and holds the level-up popup, whose cancel action the screen sets; the tree view
// itself comes later.
// Scene fields (child paths below the panel, each may be empty): "skillTreePopupPanel" (the
// popup's UIPanel), "skillTreePopup" (UIStarholdSkillTreePopup).
class UIStarholdSkillTree : public Dungeon::UI::UIPanel {
public:
    std::string skillTreePopupPanel;
    std::string skillTreePopup;

    void Populate(std::shared_ptr<ForgewrightData> commander) { forgewrightData = std::move(commander); }
    const std::shared_ptr<ForgewrightData>& Commander() const { return forgewrightData; }
    // What the popup runs after a cancel; nothing without a popup.
    void SetOnDialogCancel(std::function<void()> action);

    Dungeon::UI::UIPanel* PopupPanel() const;
    UIStarholdSkillTreePopup* Popup() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::shared_ptr<ForgewrightData> forgewrightData;
};

} // namespace Cindral::Hub
