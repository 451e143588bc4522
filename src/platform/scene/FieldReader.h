#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace Brasswick::Engine {

// Typed, checked access to the "fields" object of a component in a scene or template file.
// A missing field gives the fallback; a field of the wrong type throws ContentError naming
// the file, the object, the component and the field.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context);

    bool Has(std::string_view name) const;
    bool GetBool(std::string_view name, bool fallback) const;
    int GetInt(std::string_view name, int fallback) const;
    float GetFloat(std::string_view name, float fallback) const;
    std::string GetString(std::string_view name, std::string fallback) const;
    // A [x, y, z] array of numbers.
    glm::vec3 GetVec3(std::string_view name, glm::vec3 fallback) const;
    // The whole fields object, for a component with nested data it checks itself.
    const nlohmann::json& Json() const { return fields; }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    const nlohmann::json* Find(std::string_view name) const;

    const nlohmann::json& fields;
    std::string context;
};

} // namespace Brasswick::Engine
