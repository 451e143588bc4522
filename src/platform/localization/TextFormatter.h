#pragma once

#include "platform/localization/FormatArgument.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// Composite formatting of translated texts. The only syntax read is
//   {index[,alignment][:format]}    and the escapes "{{" and "}}"
// so a text from content can never act as a printf format, and an argument's value is inserted
// as plain text and never read again.
//   integers: no format, or Dn (at least n digits, n <= 32)
//   reals:    no format: the shortest text that reads back as the same number, with at most
//             7 significant digits for single precision (15 for double), the language's
//             decimal separator, no trailing zeros
//   dates:    the format is a DateTime pattern ("{0:yyyy-M-d-HH-mm}"); none gives
//             "yyyy-MM-dd HH:mm:ss"
//   texts, flags ("True", "False") and nothing (empty): the format is ignored
// Alignment pads with spaces to that many characters, on the left (positive) or the right
// (negative). Anything else (an unmatched brace, an index with no argument, a format the
// argument's kind does not know) is a bad format.
class TextFormatter {
public:
    static constexpr std::size_t MaxAlignment = 1024;

    // False for a bad format, leaving `out` empty.
    static bool TryFormat(std::string_view format, std::span<const FormatArgument> arguments,
                          std::string_view languageCode, std::string& out);
    // In the current language; a bad format gives the text unformatted.
    static std::string Format(std::string_view format, std::span<const FormatArgument> arguments);
    static std::string Format(std::string_view format, std::initializer_list<FormatArgument> arguments);

    // ',' for the languages that write one (fr, de, es, tr, ru), '.' otherwise.
    static char DecimalSeparator(std::string_view languageCode);
};

} // namespace Brasswick::Engine
