#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Brasswick::Engine {

// The fields an analytics event carries beside its name: text keys to flags, integers, reals
// or texts.
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
using AnalyticsEventData = std::map<std::string, AnalyticsValue>;

} // namespace Brasswick::Engine
