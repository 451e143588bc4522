#pragma once

#include "platform/scene/SceneTestSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

// The "fields" of the first component of `type` in a shipped scene file, searched through the
// objects and their children in file order; null when the scene has none.
inline nlohmann::json ShippedComponentFields(const std::string& scene, const std::string& type)
{
    struct Search {
        static nlohmann::json In(const nlohmann::json& objects, const std::string& type)
        {
            for (const auto& object : objects) {
                for (const auto& component : object.value("components", nlohmann::json::array())) {
                    if (component.value("type", "") == type) return component.value("fields", nlohmann::json::object());
                }
                nlohmann::json found = In(object.value("children", nlohmann::json::array()), type);
                if (!found.is_null()) return found;
            }
            return nullptr;
        }
    };
    std::ifstream file(SceneTests::ContentDir() / "scenes" / (scene + ".json"));
    const nlohmann::json document = nlohmann::json::parse(file);
    return Search::In(document.value("objects", nlohmann::json::array()), type);
}
