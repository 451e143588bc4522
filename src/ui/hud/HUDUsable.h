#pragma once

#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The mark over a usable object: its icon, and the cost text beside it. Showing switches the
// icon on only; hiding switches both off.
// Content fields (child paths): "imgIco" (an image), "txtPACost" (a label).
class HUDUsable : public HUDElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Show(int cost);
    void Hide() override;

    Brasswick::Engine::GameObject* Icon() const;
    Brasswick::Engine::GameObject* CostText() const;

private:
    std::string imgIco;
    std::string txtPACost;
};

} // namespace Cindral::Dungeon::UI
