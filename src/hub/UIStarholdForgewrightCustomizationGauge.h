#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

// The row of energy cells of a commander or of a part's plug cost: one cell per unit, made from
// the cell template under the gauge's container ("container", a child path; the gauge's own
// object when empty).
class UIStarholdForgewrightCustomizationGauge : public Brasswick::Engine::Component {
public:
    std::string container;
    std::string prCell;

    // Shows that many cells (none for 0 or less); the old cells go first.
    void Populate(int value);
    // The cells shown.
    int CellCount() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::GameObject* Container() const;
};

} // namespace Cindral::Hub
