#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Radius of the data-net around a unit.
class AttributeLumivellRadius : public AttributeClass<AttributeLumivellRadius> {
public:
    AttributeLumivellRadius() = default;
    explicit AttributeLumivellRadius(float value) : AttributeClass<AttributeLumivellRadius>(value) {}
};

} // namespace Cindral::Dungeon::Data
