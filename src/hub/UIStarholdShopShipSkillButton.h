#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class ShipSkill;

// A ship-skill button of the hub's shop.
class UIStarholdShopShipSkillButton : public Brasswick::Engine::Component {
public:
    // The ship skill shown; null for an empty button.
    std::shared_ptr<ShipSkill> shipSkill;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
