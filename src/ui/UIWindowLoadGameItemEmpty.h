#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A free manual slot in the load window (gamepad and touch): its number, 1 to 10.
// Scene field: "index" (path below the row of its label).
class UIWindowLoadGameItemEmpty : public Brasswick::Engine::Component {
public:
    // `index` is the slot's, from 0; the row shows index + 1.
    void Initialize(int index);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    std::string indexPath = "Index";
};

} // namespace Cindral::Dungeon::UI
