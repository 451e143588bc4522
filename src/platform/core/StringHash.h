#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Brasswick::Engine {

// Hashes any string-like key the same way, so a map keyed by std::string is looked up by a
// string_view without copying the key or walking a tree of string compares.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

} // namespace Brasswick::Engine
