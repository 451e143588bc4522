#pragma once

#include "platform/scene/ChildPath.h"

#include <cstddef>
#include <string>

namespace Cindral::Dungeon::Effects {

// The part paths a weapon container cannot play without: each field must name an object
// below the container holding the part's class; a field left out fails the load as a wrong
// path does, naming the file and the field.
class VFXRequiredParts {
public:
    using Field = Brasswick::Engine::ChildPath::Field;

    // A table entry without a name is a role the weapon has not, and is skipped.
    template <std::size_t N>
    static void Load(const Brasswick::Engine::FieldReader& fields, const Field (&table)[N], std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (table[i].name) paths[i] = fields.GetString(table[i].name, paths[i]);
        }
    }
    template <std::size_t N>
    static void Check(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                      const Field (&table)[N], const std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const Field& part = table[i];
            if (!part.name) continue;
            if (paths[i].empty()) {
                fields.Fail(part.name, "names no " + std::string(part.part) + "; the shot needs it");
            } else if (part.check) {
                part.check(fields, owner, part.name, paths[i], part.part);
            } else {
                Brasswick::Engine::ChildPath::CheckObject(fields, owner, part.name, paths[i]);
            }
        }
    }
};

} // namespace Cindral::Dungeon::Effects
