#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The revive countdown over a fallen unit: the turns left before it stands up again, drawn on
// screen.
// Content field: "txtCountdown" (child path of a label; required).
class HUDReanimate : public HUDElement {
public:
    void Show(int countdown);
    void Hide() override;
    bool IsScreenElement() const override { return true; }

    Brasswick::Engine::Label* Text() const { return txtCountdown.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The parts named by the fields, found when first there (a copy's children come after it wakes).
    void Find();

private:
    std::string txtCountdownPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtCountdown;
};

} // namespace Cindral::Dungeon::UI
