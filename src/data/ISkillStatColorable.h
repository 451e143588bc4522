#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Color.h"

#include <any>
#include <optional>

namespace Cindral::Dungeon::Attacks {

// The colour a skill stat row's texts take, read from the skill it is bound to; no colour
// leaves them in the panel's own.
class ISkillStatColorable : public Brasswick::Engine::Serializable {
public:
    // The skill the row reads (given as ISkill*); anything else binds nothing.
    virtual void Initialize(const std::any& linkedObject) = 0;
    virtual std::optional<Brasswick::Engine::Color> GetColor() const = 0;
};

} // namespace Cindral::Dungeon::Attacks
