#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Brasswick::Engine::Utf8 {

// Reads one well-formed UTF-8 character of `text` at `at` into `out` and returns its length
// in bytes; 0 for a malformed, overlong, surrogate or truncated sequence (`out` untouched).
std::size_t Decode(std::string_view text, std::size_t at, char32_t& out);

// Appends the UTF-8 form of `c` (a code point up to U+10FFFF).
void Append(char32_t c, std::string& out);

} // namespace Brasswick::Engine::Utf8
