#pragma once

#include "platform/serialization/Archive.h"

#include <glm/fwd.hpp>

#include <limits>
#include <type_traits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
struct Bounds;
}

namespace Cindral::Saves {

// Field checks shared by the save records. A save file is outside input: a value read from it
// must be one the game can write, or the read fails naming the field and the value.
class SaveChecks {
public:
    template <class E>
    static void Enum(Brasswick::Engine::Archive& archive, std::string_view name, E& value, bool (*valid)(E))
    {
        archive.Field(name, value);
        if (archive.IsReading() && !valid(value)) FailUnknown(archive, name, static_cast<long long>(value));
    }

    template <class E>
    static void Enum(Brasswick::Engine::Archive& archive, std::string_view name, std::optional<E>& value,
                     bool (*valid)(E))
    {
        archive.Field(name, value);
        if (archive.IsReading() && value && !valid(*value)) FailUnknown(archive, name, static_cast<long long>(*value));
    }

    // A choice that reads as `fallback`, with a warning naming `record` and the field, when the
    // save holds a number outside the enum's values (however wide).
    template <class E>
    static void EnumOr(Brasswick::Engine::Archive& archive, std::string_view record, std::string_view name, E& value,
                       bool (*valid)(E), E fallback)
    {
        long long number = static_cast<long long>(value);
        archive.Field(name, number);
        if (!archive.IsReading()) return;
        using Under = std::underlying_type_t<E>;
        if (number >= static_cast<long long>(std::numeric_limits<Under>::min()) &&
            number <= static_cast<long long>(std::numeric_limits<Under>::max()) && valid(static_cast<E>(number))) {
            value = static_cast<E>(number);
            return;
        }
        WarnReset(archive, record, name, number, static_cast<long long>(fallback));
        value = fallback;
    }

    // Each element of a list.
    template <class E>
    static void EnumList(Brasswick::Engine::Archive& archive, std::string_view name, std::vector<E>& values,
                         bool (*valid)(E))
    {
        archive.Field(name, values);
        if (!archive.IsReading()) return;
        for (E value : values) {
            if (!valid(value)) FailUnknown(archive, name, static_cast<long long>(value));
        }
    }

    // An object or asset the game always writes: null on reading (also an asset the game no
    // longer has) fails.
    template <class T>
    static void Required(Brasswick::Engine::Archive& archive, std::string_view name, std::shared_ptr<T>& value)
    {
        archive.Field(name, value);
        if (archive.IsReading() && !value) FailMissing(archive, name);
    }

    // A list whose every element the game writes: a null element fails.
    template <class T>
    static void Items(Brasswick::Engine::Archive& archive, std::string_view name, std::vector<std::shared_ptr<T>>& values)
    {
        archive.Field(name, values);
        if (archive.IsReading()) CheckItems(archive, name, values);
    }

    template <class T>
    static void Items(Brasswick::Engine::Archive& archive, std::string_view name,
                      std::optional<std::vector<std::shared_ptr<T>>>& values)
    {
        archive.Field(name, values);
        if (archive.IsReading() && values) CheckItems(archive, name, *values);
    }

    // A count or rank: 0 or more.
    static void NotNegative(Brasswick::Engine::Archive& archive, std::string_view name, int& value);
    // A count that reads as 0 when a save holds less, with a warning naming `record` and the field.
    static void ZeroIfNegative(Brasswick::Engine::Archive& archive, std::string_view record, std::string_view name,
                               int& value);

    // Numbers that place things in the world: finite, or the read fails.
    static void Finite(Brasswick::Engine::Archive& archive, std::string_view name, glm::vec2& value);
    static void Finite(Brasswick::Engine::Archive& archive, std::string_view name, glm::vec3& value);
    static void Finite(Brasswick::Engine::Archive& archive, std::string_view name, std::vector<glm::vec2>& values);
    // Centre, extents and both corners.
    static void Finite(Brasswick::Engine::Archive& archive, std::string_view name, Brasswick::Engine::Bounds& value);

    // A template path under the content folder: empty, or plain names joined by '/' (nothing
    // absolute, no "..", no drive or backslash). The path is only ever looked up inside the
    // content folder, so this is what keeps a save file from naming a file elsewhere.
    static void ContentPath(Brasswick::Engine::Archive& archive, std::string_view name, std::string& value);
    static bool IsContentPath(std::string_view path);

    // A value from a file as an error message shows it.
    static std::string Show(float value);
    static std::string Show(const glm::vec2& value);
    static std::string Show(const glm::vec3& value);
    static std::string Show(std::string_view text);

private:
    template <class T>
    static void CheckItems(Brasswick::Engine::Archive& archive, std::string_view name,
                           const std::vector<std::shared_ptr<T>>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) FailNullItem(archive, name, i);
        }
    }

    static void WarnReset(Brasswick::Engine::Archive& archive, std::string_view record, std::string_view name,
                          long long value, long long fallback);
    [[noreturn]] static void FailUnknown(Brasswick::Engine::Archive& archive, std::string_view name, long long value);
    [[noreturn]] static void FailMissing(Brasswick::Engine::Archive& archive, std::string_view name);
    [[noreturn]] static void FailNullItem(Brasswick::Engine::Archive& archive, std::string_view name, std::size_t index);
};

} // namespace Cindral::Saves
