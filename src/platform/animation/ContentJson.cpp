/*
 * Parses content text and checks its shape, reporting a problem by throwing from Fail. ParseObject
 * makes sure of an object at the top, which List can then search by key.
 */
#include "platform/animation/ContentJson.h"

#include "platform/scene/ContentError.h"

namespace Brasswick::Engine {

void ContentJson::Fail(std::string_view what, std::string_view field, std::string_view problem)
{
    throw ContentError(std::string(what) + ", " + std::string(field) + ": " + std::string(problem));
}

nlohmann::json ContentJson::ParseObject(std::string_view text, std::string_view what)
{
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(what, "file", std::string("is not valid JSON: ") + error.what());
    }
    // Valid JSON such as [] or 3 is still refused here.
    if (!json.is_object()) {
        Fail(what, "file", "must hold one object");
    }
    return json;
}

const nlohmann::json& ContentJson::List(const nlohmann::json& object, const char* key, std::string_view what,
                                        const std::string& path, std::size_t maxEntries)
{
    // The function returns a reference, so the empty fallback needs static storage.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    // A key that holds null is not a missing key: it fails here as a non-list.
    if (!it->is_array() || it->size() > maxEntries) {
        Fail(what, path + key, "must be a list of at most " + std::to_string(maxEntries) + " entries");
    }
    return *it;
}

} // namespace Brasswick::Engine
