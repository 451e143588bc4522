#pragma once

#include "platform/scene/ChildPath.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// A weapon shot's table of parts, one entry per role: an entry without a name is a role this
// weapon has not; every named role must name a child holding its part, or the load fails on it.
struct VFXShotParts {
    template <std::size_t N>
    static void Load(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::ChildPath::Field (&parts)[N],
                     std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (parts[i].name) paths[i] = fields.GetString(parts[i].name, paths[i]);
        }
    }
    template <std::size_t N>
    static void Check(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                      const Brasswick::Engine::ChildPath::Field (&parts)[N], const std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const Brasswick::Engine::ChildPath::Field& part = parts[i];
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
