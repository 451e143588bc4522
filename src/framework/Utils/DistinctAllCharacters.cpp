/*
 * Cuts a text into UTF-8 characters, collects them in a sorted set and logs them as one string, so
 * "baab" gives "ab".
 */
#include "framework/Utils/DistinctAllCharacters.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

#include <set>

namespace Brasswick::Utils {

void DistinctAllCharacters::LoadFields(const Engine::FieldReader& fields) { text = fields.GetString("text", text); }

void DistinctAllCharacters::Analyze()
{
    std::set<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // Starting at 1 keeps the loop advancing even on a stray continuation byte. A two-byte
        // character grows the length to 2, and the next one starts two bytes on.
        std::size_t length = 1;
        // A UTF-8 lead byte and its continuation bytes make one character.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        characters.insert(text.substr(i, length));
        i += length;
    }
    std::string joined;
    for (const std::string& character : characters) joined += character;
    Engine::Log::Info(joined);
}

} // namespace Brasswick::Utils
