#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

class EntityData;

// A short attribute line of a unit (damage, critical or movement): the attribute's short name in
// upper case and its whole value. Scene fields: "type" (its number), "txtName", "txtValue"
// (child paths).
class UIStarholdEntityAttribute : public Brasswick::Engine::Component {
public:
    enum class ATTRIBUTE : std::int32_t { DAMAGE = 0, CRITICAL = 1, MOVEMENT = 2 };

    ATTRIBUTE type = ATTRIBUTE::DAMAGE;
    std::string txtName;
    std::string txtValue;

    // Damage as "+N", critical as "N%", movement as "N"; another type changes nothing.
    void Populate(const std::shared_ptr<EntityData>& record);

    Brasswick::Engine::Label* TxtName() const;
    Brasswick::Engine::Label* TxtValue() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
