#pragma once

// The fields the shipped configuration scene gives a component of a type, for fixtures that
// build the hub's libraries themselves but want the shipped values.

#include "platform/scene/SceneTestSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace HubTests {

// The first component of that type in the node, searched depth first; null when none.
inline const nlohmann::json* FindComponentFields(const nlohmann::json& node, const std::string& type)
{
    if (node.is_object()) {
        if (node.value("type", "") == type && node.contains("fields")) return &node["fields"];
        for (const auto& [key, value] : node.items()) {
            if (const nlohmann::json* found = FindComponentFields(value, type)) return found;
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            if (const nlohmann::json* found = FindComponentFields(value, type)) return found;
        }
    }
    return nullptr;
}

// The shipped "Config" scene's file, read once.
inline const nlohmann::json& ShippedConfigScene()
{
    static const nlohmann::json json = [] {
        std::ifstream file(SceneTests::ContentDir() / "scenes" / "Config.json");
        return nlohmann::json::parse(file, nullptr, false, true);
    }();
    return json;
}

} // namespace HubTests
