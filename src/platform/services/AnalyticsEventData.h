#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Brasswick::Engine {

// The fields an analytics event carries beside its name: text keys to flags, integers, reals
// or texts, in the order the caller gives them (each key once).
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;
using AnalyticsEventData = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace Brasswick::Engine
