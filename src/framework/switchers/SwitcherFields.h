#pragma once

#include <string_view>

namespace Brasswick::Engine {
class FieldReader;
}

namespace Brasswick::Switchers {

class ISwitcherProperty;

// Reads a switcher's property set from its nested fields object, when the field is there.
// Throws ContentError (through the reader) when it is not an object.
void ReadSwitcherProperties(const Engine::FieldReader& fields, std::string_view name, ISwitcherProperty& into);

} // namespace Brasswick::Switchers
