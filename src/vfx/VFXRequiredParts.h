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

    template <std::size_t N>
    static void Load(const Brasswick::Engine::FieldReader& fields, const Field (&table)[N], std::string* paths)
    {
        Brasswick::Engine::ChildPath::Load(fields, table, paths);
    }
    template <std::size_t N>
    static void Check(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                      const Field (&table)[N], const std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (paths[i].empty()) fields.Fail(table[i].name, "names no " + std::string(table[i].part) + "; the shot needs it");
        }
        Brasswick::Engine::ChildPath::CheckAll(fields, owner, table, paths);
    }
};

} // namespace Cindral::Dungeon::Effects
