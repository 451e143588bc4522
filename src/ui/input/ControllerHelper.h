#pragma once

#include "platform/scene/Component.h"
#include "ui/input/ControllerHelperAction.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::UI {

class ControllerHelperSkin;

// The on-screen controller-button legend: up to eight lines, each a button glyph and a text,
// and a title, in one of two skins. Both skins get every change, so switching never loses
// content. The input-device manager sets it up, opens it with a skin and closes it; contexts,
// steps and focused buttons fill its slots.
// Scene fields: "skin1" and the optional "skin2", each {"container", "txtTitle", "txtAction1"
// ... "txtAction8"}: paths below the legend's object. A missing part is a silent no-op, with one
// warning for the legend when it loads.
class ControllerHelper : public Brasswick::Engine::Component {
public:
    using GLOBAL_ACTION = Boot::I2LocalizationConfig::GLOBAL_ACTION;
    using ACTION_ID = ControllerHelperActionId;
    using Action = ControllerHelperAction;
    using SKIN = ControllerHelperSkinId;
    static constexpr int SLOT_COUNT = 8;

    ControllerHelper();
    ~ControllerHelper() override;

    ControllerHelperSkin& skin1() { return *first; }
    // Null when the legend has one skin.
    ControllerHelperSkin* skin2() { return second.get(); }

    // Both skins: lines hidden, joined to the device change once. The object is not shown.
    virtual void Setup();
    void SetSkin(SKIN skin);
    void Open();
    // The object hidden; lines keep their content.
    void Hide();
    // The object hidden, then title and lines hidden; the stored actions stay.
    void Close();
    ControllerHelper& SetTitle(const std::string& text);

    ControllerHelper& SetAction1(const Action& action) { return SetAction(1, action); }
    ControllerHelper& SetAction2(const Action& action) { return SetAction(2, action); }
    ControllerHelper& SetAction3(const Action& action) { return SetAction(3, action); }
    ControllerHelper& SetAction4(const Action& action) { return SetAction(4, action); }
    ControllerHelper& SetAction5(const Action& action) { return SetAction(5, action); }
    ControllerHelper& SetAction6(const Action& action) { return SetAction(6, action); }
    ControllerHelper& SetAction7(const Action& action) { return SetAction(7, action); }
    ControllerHelper& SetAction8(const Action& action) { return SetAction(8, action); }
    ControllerHelper& SetAction1(std::string text, GLOBAL_ACTION glyph) { return SetAction(1, std::move(text), glyph); }
    ControllerHelper& SetAction2(std::string text, GLOBAL_ACTION glyph) { return SetAction(2, std::move(text), glyph); }
    ControllerHelper& SetAction3(std::string text, GLOBAL_ACTION glyph) { return SetAction(3, std::move(text), glyph); }
    ControllerHelper& SetAction4(std::string text, GLOBAL_ACTION glyph) { return SetAction(4, std::move(text), glyph); }
    ControllerHelper& SetAction5(std::string text, GLOBAL_ACTION glyph) { return SetAction(5, std::move(text), glyph); }
    ControllerHelper& SetAction6(std::string text, GLOBAL_ACTION glyph) { return SetAction(6, std::move(text), glyph); }
    ControllerHelper& SetAction7(std::string text, GLOBAL_ACTION glyph) { return SetAction(7, std::move(text), glyph); }
    ControllerHelper& SetAction8(std::string text, GLOBAL_ACTION glyph) { return SetAction(8, std::move(text), glyph); }
    // Every slot emptied: all eight lines hidden.
    ControllerHelper& ClearHelper();
    // Slot 1 to 8, from skin 2 when there is one. Any other slot: an empty action and one
    // warning per legend.
    Action GetAction(int slot);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ControllerHelper& SetAction(int slot, const Action& action);
    ControllerHelper& SetAction(int slot, std::string text, GLOBAL_ACTION glyph);

    std::unique_ptr<ControllerHelperSkin> first;
    std::unique_ptr<ControllerHelperSkin> second;
    bool warnedRange = false;
    bool loaded = false;
};

} // namespace Cindral::Dungeon::UI
