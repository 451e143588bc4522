#pragma once

#include "platform/serialization/Archive.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Saves {

// Field checks shared by the save records. A save file is outside input: an enumeration read
// from it must be one of the members, or the read fails naming the field.
class SaveChecks {
public:
    template <class E>
    static void Enum(Brasswick::Engine::Archive& archive, std::string_view name, E& value, bool (*valid)(E))
    {
        archive.Field(name, value);
        if (archive.IsReading() && !valid(value)) FailUnknown(archive, name);
    }

    template <class E>
    static void Enum(Brasswick::Engine::Archive& archive, std::string_view name, std::optional<E>& value,
                     bool (*valid)(E))
    {
        archive.Field(name, value);
        if (archive.IsReading() && value && !valid(*value)) FailUnknown(archive, name);
    }

    // Each element of a list.
    template <class E>
    static void EnumList(Brasswick::Engine::Archive& archive, std::string_view name, std::vector<E>& values,
                         bool (*valid)(E))
    {
        archive.Field(name, values);
        if (!archive.IsReading()) return;
        for (E value : values) {
            if (!valid(value)) FailUnknown(archive, name);
        }
    }

private:
    [[noreturn]] static void FailUnknown(Brasswick::Engine::Archive& archive, std::string_view name)
    {
        std::string message = "unknown value of ";
        message += name;
        archive.Fail(message);
    }
};

} // namespace Cindral::Saves
