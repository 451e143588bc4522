/*
 * Turns a node's enumeration field into an int, either by its position in the given names or as
 * the number written.
 */
#include "ai/EnumField.h"

#include "platform/behaviour/BehaviourFieldReader.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Cindral::Dungeon::AI {

int EnumField::Read(const Brasswick::Engine::BehaviourFieldReader& fields, std::string_view name,
                    std::initializer_list<std::string_view> names, int fallback)
{
    const auto& reader = fields.Fields();
    if (!reader.Has(name)) return fallback;
    const auto& value = reader.Json().at(std::string(name));
    // Only text is matched against the names; any other value goes to GetInt with no range check
    // here.
    if (!value.is_string()) return reader.GetInt(name, fallback);
    const std::string text = value.get<std::string>();
    int index = 0;
    // The match is exact, case included. With the names A, B, C the text "B" gives 1, so the
    // caller's list must follow the enumeration's order without gaps.
    for (std::string_view known : names) {
        if (known == text) return index;
        ++index;
    }
    std::string list;
    for (std::string_view known : names) list += (list.empty() ? "" : ", ") + std::string(known);
    // Fail throws, so control never reaches the end of the function without a value.
    reader.Fail(name, "'" + text + "' is not one of " + list);
}

} // namespace Cindral::Dungeon::AI
