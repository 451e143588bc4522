/*
 * Reads the widgets' special field kinds from a component's JSON. In Vec2 and Enum a missing field
 * gives the fallback, while a present but wrong one fails through the reader. Padding and colours
 * not written as strings are handed on to RenderFields; hex colours and enum names are decoded
 * here.
 */
#include "platform/ui/UIFields.h"

#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace Brasswick::Engine {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

glm::vec2 UIFields::Vec2(const FieldReader& fields, std::string_view name, glm::vec2 fallback)
{
    if (!fields.Has(name)) return fallback;
    const nlohmann::json& value = fields.Json().at(std::string(name));
    // The size is tested before the elements are read, so a short array fails instead of being
    // indexed past its end.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        fields.Fail(name, "expected [x, y]");
    }
    const glm::vec2 out{value[0].get<float>(), value[1].get<float>()};
    // A number such as 1e300 is valid JSON but too large for a float.
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) fields.Fail(name, "not a finite number");
    return out;
}

glm::vec4 UIFields::Padding(const FieldReader& fields, std::string_view name, glm::vec4 fallback)
{
    return RenderFields::Vec4(fields, name, fallback);
}

Color UIFields::ReadColor(const FieldReader& fields, std::string_view name, Color fallback)
{
    if (fields.Has(name) && fields.Json().at(std::string(name)).is_string()) {
        Color out;
        if (!ParseHexColor(fields.Json().at(std::string(name)).get<std::string>(), out)) {
            fields.Fail(name, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return out;
    }
    return RenderFields::ReadColor(fields, name, fallback);
}

int UIFields::Enum(const FieldReader& fields, std::string_view name, std::initializer_list<std::string_view> names,
                   int fallback)
{
    return Enum(fields, name, std::span<const std::string_view>(names.begin(), names.size()), fallback);
}

int UIFields::Enum(const FieldReader& fields, std::string_view name, std::span<const std::string_view> names,
                   int fallback)
{
    if (!fields.Has(name)) return fallback;
    const std::string value = fields.GetString(name, "");
    int index = 0;
    std::string known;
    for (std::string_view candidate : names) {
        if (candidate == value) return index;
        known += (index ? ", " : "") + std::string(candidate);
        ++index;
    }
    // No return follows, so this function relies on Fail not coming back.
    fields.Fail(name, "unknown value \"" + value + "\" (one of " + known + ")");
}

bool UIFields::ParseHexColor(std::string_view text, Color& out)
{
    // Seven or nine characters mean three or four whole digit pairs, so text[i + 1] below stays in
    // range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only on success, so a rejected text leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace Brasswick::Engine
