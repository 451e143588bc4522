/*
 * Reads named shader values, converting between close kinds, and hands out the stamps that tell
 * one state of a value set from another. The typed getters go through Read, which looks the name
 * up with Find. Changes and moves draw fresh stamps from one counter shared by all instances.
 */
#include "platform/render/MaterialProperties.h"

#include "platform/render/Texture.h"

#include <atomic>

namespace Brasswick::Engine {

namespace {

template <class T>
T Read(const MaterialProperties& props, std::string_view name)
{
    const MaterialProperties::Value* value = props.Find(name);
    if (!value) return T{};
    if (const T* typed = std::get_if<T>(value)) return *typed;
    // Floats and ints stand in for each other, as shader code sees both as numbers.
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(value)) return static_cast<float>(*i);
    }
    if constexpr (std::is_same_v<T, int>) {
        // Drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
        if (const float* f = std::get_if<float>(value)) return static_cast<int>(*f);
    }
    if constexpr (std::is_same_v<T, Color>) {
        if (const glm::vec4* v = std::get_if<glm::vec4>(value)) return Color{v->x, v->y, v->z, v->w};
    }
    if constexpr (std::is_same_v<T, glm::vec4>) {
        if (const Color* c = std::get_if<Color>(value)) return glm::vec4(c->r, c->g, c->b, c->a);
    }
    // Reached when the stored kind has no conversion to T, such as a texture read as a float,
    // which gives 0.
    return T{};
}

} // namespace

std::uint64_t MaterialProperties::NextStamp()
{
    // The first stamp given is 1, so 0 stays with sets that were never changed and are therefore
    // empty.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

MaterialProperties::MaterialProperties(MaterialProperties&& other) noexcept
    : values(std::move(other.values)), stamp(other.stamp)
{
    // A moved-from map is left in an unspecified state, hence the clear. The old stamp now belongs
    // to the moved values, so the emptied set needs another.
    other.values.clear();
    other.stamp = NextStamp();
}

MaterialProperties& MaterialProperties::operator=(MaterialProperties&& other) noexcept
{
    // Without this test a self-move would clear the values it had just kept.
    if (this != &other) {
        values = std::move(other.values);
        stamp = other.stamp;
        other.values.clear();
        other.stamp = NextStamp();
    }
    return *this;
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const
{
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

float MaterialProperties::GetFloat(std::string_view name) const { return Read<float>(*this, name); }
int MaterialProperties::GetInt(std::string_view name) const { return Read<int>(*this, name); }
Color MaterialProperties::GetColor(std::string_view name) const { return Read<Color>(*this, name); }
glm::vec4 MaterialProperties::GetVector(std::string_view name) const { return Read<glm::vec4>(*this, name); }
std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const
{
    return Read<std::shared_ptr<Texture>>(*this, name);
}

} // namespace Brasswick::Engine
