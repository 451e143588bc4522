/*
 * Reads global shader values by name, through one template behind the three typed getters.
 */
#include "platform/render/ShaderGlobals.h"

namespace Brasswick::Engine {

namespace {

template <class T>
T Get(const std::map<std::string, ShaderGlobals::Value, std::less<>>& values, std::string_view name)
{
    const auto it = values.find(name);
    if (it == values.end()) return T{};
    // Kinds are not converted: a name set as a Color reads as 0 through GetGlobalFloat, just like
    // an unset one.
    const T* typed = std::get_if<T>(&it->second);
    return typed ? *typed : T{};
}

} // namespace

float ShaderGlobals::GetGlobalFloat(std::string_view name) { return Get<float>(values, name); }
Color ShaderGlobals::GetGlobalColor(std::string_view name) { return Get<Color>(values, name); }
glm::vec4 ShaderGlobals::GetGlobalVector(std::string_view name) { return Get<glm::vec4>(values, name); }

} // namespace Brasswick::Engine
