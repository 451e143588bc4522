#pragma once

#include "framework/Delegates/Event.h"
#include "ui/buttons/UIStateButtonEffect.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}

namespace Cindral::Hub {

class TroopBlueprint;

// A troop node of the research screen, on a state button: it names its troop with its tier,
// shows its portrait, puts the button in NORMAL once the tier is unlocked and DISABLE until
// then, and a click (in any state) asks for its purchase. Scene fields: "troopBlueprint",
// "portrait", "namePopup" (child paths; empty: none), "button" (the state button; empty: the
// one on this object).
class UIStarholdTechTreeTroop : public Dungeon::UI::UIStateButtonEffect {
public:
    // The troop blueprint shown; null for an empty tile.
    std::shared_ptr<TroopBlueprint> troopBlueprint;
    std::string portrait;
    std::string namePopup;
    Brasswick::Delegates::Event<UIStarholdTechTreeTroop*> onClicked;

    void Refresh();
    void OnClicked();

    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* NamePopup() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The node follows no state change: it sets the state itself.
    void Subscribe(Dungeon::UI::UIStateButton&) override {}
    void Unsubscribe(Dungeon::UI::UIStateButton&) override {}
    std::string_view Who() const override { return "UIStarholdTechTreeTroop"; }

private:
    void Listen(bool on);
    bool listening = false;
};

} // namespace Cindral::Hub
