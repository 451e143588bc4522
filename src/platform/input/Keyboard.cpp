#include "platform/input/Keyboard.h"

#include <cstdlib>
#include <string_view>

namespace Brasswick::Engine {

bool Keyboard::SystemLanguageIsFrench()
{
    // The first of these that is set names the language, as the C library reads them.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string_view(value).substr(0, 2) == "fr";
    }
    return false;
}

std::vector<KeyCode> Keyboard::PressedThisFrame() const
{
    std::vector<KeyCode> codes;
    for (std::size_t value = 1; value < down.size(); ++value) {
        if (down.test(value)) codes.push_back(static_cast<KeyCode>(value));
    }
    return codes;
}

void Keyboard::BeginFrame()
{
    down.reset();
    up.reset();
    text.clear();
}

void Keyboard::Press(KeyCode key)
{
    const int value = static_cast<int>(key);
    if (value <= 0 || value >= KeyCodeTable::kLimit) return;
    // Key repeat sends more downs while held; only the first counts.
    if (held.test(static_cast<std::size_t>(value))) return;
    down.set(static_cast<std::size_t>(value));
    held.set(static_cast<std::size_t>(value));
}

void Keyboard::Release(KeyCode key)
{
    const int value = static_cast<int>(key);
    if (value <= 0 || value >= KeyCodeTable::kLimit || !held.test(static_cast<std::size_t>(value))) return;
    held.reset(static_cast<std::size_t>(value));
    up.set(static_cast<std::size_t>(value));
}

void Keyboard::AddText(const std::string& typed)
{
    // Control characters never reach fields; the rest is bounded per frame, whole characters only.
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        if (lead < 0x20 || lead == 0x7f) {
            ++i;
            continue;
        }
        if (text.size() + length > kMaxTextBytes || i + length > typed.size()) break;
        text.append(typed, i, length);
        i += length;
    }
}

void Keyboard::ReleaseAll()
{
    for (std::size_t value = 1; value < held.size(); ++value) {
        if (held.test(value)) up.set(value);
    }
    held.reset();
}

} // namespace Brasswick::Engine
