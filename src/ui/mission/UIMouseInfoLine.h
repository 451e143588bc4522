#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// One row of the cursor tooltip. The row keeps the colour it was given; its label keeps the
// template's own text colour.
// Scene fields: "label" (path of the row's text below the row; empty: the row's own object),
// "icon" (sprite name; shown by the template only).
class UIMouseInfoLine : public Brasswick::Engine::Component {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The row's text, or null (warned, naming the row) when it has none.
    Brasswick::Engine::Label* GetLabel() const;

    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string icon;

private:
    std::string labelPath;
};

} // namespace Cindral::Dungeon::UI
