#pragma once

#include "platform/scene/FieldReader.h"
#include "ui/buttons/UIStateButtonMapper.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
struct Color;
}

namespace Cindral::Dungeon::UI {

// One authored value of a state table, by its kind (a colour as the UI reads colours).
bool ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, bool fallback);
float ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, float fallback);
Brasswick::Engine::Color ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key,
                                        const Brasswick::Engine::Color& fallback);
std::string ReadStateValue(const Brasswick::Engine::FieldReader& table, std::string_view key, const std::string& fallback);

// Reads a state table authored as {"normal": v, "highlight": v, "pressed": v, "disabled": v};
// missing entries keep their values, a wrong one fails naming the table's field. False when
// the field is absent.
template <class T>
bool LoadStateButtonMapper(const Brasswick::Engine::FieldReader& fields, std::string_view name, UIStateButtonMapper<T>& mapper)
{
    const auto table = fields.Nested(name);
    if (!table) return false;
    mapper.normal = ReadStateValue(*table, "normal", mapper.normal);
    mapper.highlight = ReadStateValue(*table, "highlight", mapper.highlight);
    mapper.pressed = ReadStateValue(*table, "pressed", mapper.pressed);
    mapper.disabled = ReadStateValue(*table, "disabled", mapper.disabled);
    return true;
}

} // namespace Cindral::Dungeon::UI
