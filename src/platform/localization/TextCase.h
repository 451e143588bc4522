#pragma once

#include <string>
#include <string_view>

namespace Brasswick::Engine {

// Upper-casing of UTF-8 text for the scripts the game ships: ASCII, Latin-1 and Latin
// Extended-A, and Cyrillic. In Turkish ("tr") the dotted i becomes İ and the dotless ı becomes
// I; elsewhere i becomes I. Characters without a simple upper-case form (ß, CJK) and bytes
// that are not valid UTF-8 are copied unchanged.
class TextCase {
public:
    static std::string ToUpper(std::string_view text, std::string_view languageCode);
};

} // namespace Brasswick::Engine
