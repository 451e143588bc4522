#pragma once

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/localization/I2LocalizationConfig.h"

#include <array>
#include <string>

namespace Cindral::Dungeon::UI {

// Puts a focused button's own actions into the controller legend, and takes them out again
// when the button loses the focus (only the lines it still owns).
// Fields: "needControlActive" (true: follows selection; false: fills whenever the button turns
// NORMAL and never clears on deselection), "needGameObjectActive" (child path; when set, that
// object must be active itself), and per slot N from 1 to 8 "updateActionN" (bool), "actionNTxt"
// (term), "actionNAction" (glyph number).
class UiButtonControllerHelperUpdate : public Brasswick::Engine::Component {
public:
    using GLOBAL_ACTION = Boot::I2LocalizationConfig::GLOBAL_ACTION;
    static constexpr int kSlots = 8;

    struct Slot {
        bool update = false;
        std::string text;
        GLOBAL_ACTION action = GLOBAL_ACTION::NONE;
    };

    bool needControlActive = true;
    std::string needGameObjectActive;
    std::array<Slot, kSlots> slots;

    // The legend lines of every flagged slot.
    void SelectFill();
    // The flagged slots emptied where the legend still shows this button's line.
    void DeselectClear();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Brasswick::UI::UiButton* Button();
    bool Allowed();
    void OnEventTriggered(Brasswick::UI::UiButton* button, Brasswick::UI::UiButton::EVENT event,
                          Brasswick::Engine::BaseEventData* data);
    void OnStateUpdated(Brasswick::UI::UiButton::STATE state);

    Brasswick::Engine::ObjectRef<Brasswick::UI::UiButton> refButton;
    bool looked = false;
    bool joined = false;
};

} // namespace Cindral::Dungeon::UI
