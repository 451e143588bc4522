#pragma once

#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// A plain text mark: showing switches it on, hiding off. The text given is not written (the
// content sets it).
// Content field: "txt" (child path of its label; unset: none).
class HUDText : public HUDElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Show(const std::string& text);
    void Hide() override;

    Brasswick::Engine::Label* Txt() const;

private:
    std::string txt;
};

} // namespace Cindral::Dungeon::UI
