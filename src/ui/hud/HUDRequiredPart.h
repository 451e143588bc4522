#pragma once

#include "platform/scene/ChildPath.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI {

// A child part the mark's template must name: an unset field or a path that names nothing (or
// an object without the part) fails the load, naming the file and the field.
template <class T>
inline void RequirePart(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                        std::string_view field, const std::string& path, std::string_view part)
{
    if (path.empty()) fields.Fail(field, "not set: the mark needs its " + std::string(part));
    Brasswick::Engine::ChildPath::Check<T>(fields, owner, field, path, part);
}

inline void RequireObject(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                          std::string_view field, const std::string& path)
{
    if (path.empty()) fields.Fail(field, "not set: the mark needs this object");
    Brasswick::Engine::ChildPath::CheckObject(fields, owner, field, path);
}

} // namespace Cindral::Dungeon::UI
