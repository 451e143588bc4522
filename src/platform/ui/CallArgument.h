#pragma once

#include <string>
#include <variant>

namespace Brasswick::Engine {

// The argument an authored callback passes: none, a bool, an int, a float or a string.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

inline CallArgument MakeCallArgument() { return {}; }
inline CallArgument MakeCallArgument(bool value) { return value; }
inline CallArgument MakeCallArgument(int value) { return value; }
inline CallArgument MakeCallArgument(float value) { return value; }
inline CallArgument MakeCallArgument(const std::string& value) { return value; }

} // namespace Brasswick::Engine
