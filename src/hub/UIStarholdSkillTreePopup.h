#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

// The level-up confirmation popup of the skill-tree panel. Opening it puts its own input context
// on top; its cancel button closes it and hands control back through `OnCancel`, which the
// screen holding the panel sets.
// Scene field: "skillTreePopupPanel" (child path of the popup's UIPanel; empty: the panel on the
// popup's own object).
class UIStarholdSkillTreePopup : public Brasswick::Engine::Component {
public:
    std::string skillTreePopupPanel;
    // Run after a cancel; nothing when unset.
    std::function<void()> OnCancel;

    // Pushes the popup's context layer; a frame later the pad focus goes to its first control.
    void Open();
    // Pops that layer when it is on top.
    void Close();
    // Ignored while the hub is locked: the panel closes, the layer goes, then `OnCancel`.
    void OnClickBtnCancel();

    Dungeon::UI::UIPanel* Panel() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
