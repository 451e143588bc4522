#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDBuffIcon.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The shield buff's icon: the shield shows as its world object, so the icon keeps itself
// hidden. Content field: "txtShieldAmount" (child path of the amount's label).
class HUDBuffIconShield : public HUDBuffIcon {
public:
    void Refresh() override;

    Brasswick::Engine::Label* ShieldAmountText() const { return txtShieldAmount.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string amountPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtShieldAmount;
};

} // namespace Cindral::Dungeon::UI
