#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The checks every presentation content file (controllers, timelines, title cards) shares.
// `what` names the file as messages show it, such as "timeline 'Intro'"; every failure is a
// ContentError "<what>, <field>: <problem>".
class ContentJson {
public:
    [[noreturn]] static void Fail(std::string_view what, std::string_view field, std::string_view problem);
    // The file's single top-level object.
    static nlohmann::json ParseObject(std::string_view text, std::string_view what);
    // object[key] as a list of at most maxEntries; an empty list when the key is missing.
    static const nlohmann::json& List(const nlohmann::json& object, const char* key, std::string_view what,
                                      const std::string& path, std::size_t maxEntries = 4096);
};

} // namespace Brasswick::Engine
