#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The gain of tactical points shown over a unit: "+ " and the number, drawn on screen.
// Content field: "txtGain" (child path of a label; required).
class HUDTacticalPointGain : public HUDElement {
public:
    void Show(int number);
    void Hide() override;
    bool IsScreenElement() const override { return true; }

    Brasswick::Engine::Label* Text() const { return txtGain.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The parts named by the fields, found when first there (a copy's children come after it wakes).
    void Find();

private:
    std::string txtGainPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtGain;
};

} // namespace Cindral::Dungeon::UI
