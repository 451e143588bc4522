#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class Attribute;

// A side-wide buff whose unit copies each carry one attribute modifier under the buff's GUID.
class IBuffPlayerAttributeModifier : public virtual IBuff {
public:
    // The modifier, made once and refreshed from the buff at every call.
    virtual std::shared_ptr<Attribute> GetAttribute() = 0;
};

} // namespace Cindral::Dungeon::Data
