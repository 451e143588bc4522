#pragma once

#include "platform/util/Color.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Brasswick::Engine {

class Texture;

// Named shader values of one kind each, as a material or a property block holds them.
// Reading a value under the wrong kind or a missing name gives the kind's zero.
class MaterialProperties {
public:
    using Value = std::variant<float, int, Color, glm::vec4, std::shared_ptr<Texture>>;

    MaterialProperties() = default;
    MaterialProperties(const MaterialProperties&) = default;
    MaterialProperties& operator=(const MaterialProperties&) = default;
    // The values left behind are none, under a stamp of their own.
    MaterialProperties(MaterialProperties&& other) noexcept;
    MaterialProperties& operator=(MaterialProperties&& other) noexcept;

    bool Has(std::string_view name) const { return values.find(name) != values.end(); }
    void Set(std::string name, Value value)
    {
        values[std::move(name)] = std::move(value);
        stamp = NextStamp();
    }
    const Value* Find(std::string_view name) const;
    bool Empty() const { return values.empty(); }
    void Clear()
    {
        values.clear();
        stamp = NextStamp();
    }
    const std::map<std::string, Value, std::less<>>& All() const { return values; }
    // Changes with every Set and Clear, and no two changes of any values share one; a copy
    // has its original's. Equal stamps: equal values.
    std::uint64_t Stamp() const { return stamp; }

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

private:
    static std::uint64_t NextStamp();

    std::map<std::string, Value, std::less<>> values;
    std::uint64_t stamp = 0;
};

} // namespace Brasswick::Engine
