#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

// A row of slots that rebuilds itself: each time it is enabled its children are thrown away and
// replaced by `slotNumber` fresh copies of the slot template, laid out as the template is.
// Scene fields: "slotTemplate" (template path), "slotNumber" (how many, 3 by default; not
// negative).
class UIStarholdSlotContainer : public Brasswick::Engine::Component {
public:
    std::string slotTemplate;
    int slotNumber = 3;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Hub
