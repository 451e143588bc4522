#pragma once

#include <string>
#include <variant>

namespace Brasswick::Engine {

class BaseEventData;

// The argument an authored callback passes: none, a bool, an int, a float or a string.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

inline CallArgument MakeCallArgument() { return {}; }
inline CallArgument MakeCallArgument(bool value) { return value; }
inline CallArgument MakeCallArgument(int value) { return value; }
inline CallArgument MakeCallArgument(float value) { return value; }
inline CallArgument MakeCallArgument(const std::string& value) { return value; }
// Input event data carries nothing an authored call can take; without this a pointer would
// quietly pass as the bool `true`.
inline CallArgument MakeCallArgument(const BaseEventData*) { return {}; }

} // namespace Brasswick::Engine
