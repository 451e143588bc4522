/*
 * Answers localization parameter lookups from a fixed table and logs the requested names, so a
 * test can check both the substituted text and which lookups took place.
 */
#pragma once

#include "platform/localization/ILocalizationParamsManager.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalizationTests {

// A parameter source answering from a table, recording what it was asked.
class TableParams : public Brasswick::Engine::ILocalizationParamsManager {
public:
    explicit TableParams(std::map<std::string, std::string, std::less<>> values) : values(std::move(values)) {}

    std::optional<std::string> GetParameterValue(std::string_view name) override
    {
        // Logged before the search, so names that are not found, and repeats, appear too.
        asked.emplace_back(name);
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> asked;
};

} // namespace LocalizationTests
