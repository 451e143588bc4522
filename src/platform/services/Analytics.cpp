/*
 * Builds one JSON object per event and appends it as a line to the log, while the service is
 * enabled. The public methods differ in the event name and in whether they pass a name or data;
 * Write does the rest and returns false when disabled or when the append fails.
 */
#include "platform/services/Analytics.h"

#include "platform/util/DateTime.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Brasswick::Engine {

Analytics::Analytics(const std::filesystem::path& dataFolder) : log(dataFolder / FileName) {}

bool Analytics::Write(std::string_view event, const std::string_view* name, const AnalyticsEventData* data)
{
    if (!enabled) {
        return false;
    }
    nlohmann::json line{{"event", event}};
    if (name) {
        line["name"] = *name;
    }
    // A null pointer leaves the field out; an empty list from a level event still writes "data":
    // {}.
    if (data) {
        nlohmann::json& fields = line["data"] = nlohmann::json::object();
        for (const auto& [key, value] : *data) {
            std::visit(
                [&](const auto& item) {
                    using T = std::decay_t<decltype(item)>;
                    // A NaN or infinite value becomes a JSON null, so its key stays in the line.
                    if constexpr (std::is_same_v<T, double>) {
                        // JSON has no non-finite numbers.
                        fields[key] = std::isfinite(item) ? nlohmann::json(item) : nlohmann::json();
                    } else {
                        fields[key] = item;
                    }
                },
                value);
        }
    }
    // Indent -1 in the dump below gives compact text, and line breaks inside strings come out as
    // \n escapes, so one event stays on one line.
    line["time"] = DateTime::Now().ToIsoString();
    // Invalid UTF-8 from a caller becomes U+FFFD rather than an exception.
    return log.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool Analytics::GameStart()
{
    return Write("game_start", nullptr, nullptr);
}

bool Analytics::GameOver(std::string_view name)
{
    return Write("game_over", &name, nullptr);
}

bool Analytics::LevelStart(std::string_view name, const AnalyticsEventData& data)
{
    return Write("level_start", &name, &data);
}

bool Analytics::LevelUp(std::string_view name, const AnalyticsEventData& data)
{
    return Write("level_up", &name, &data);
}

bool Analytics::LevelComplete(std::string_view name, const AnalyticsEventData& data)
{
    return Write("level_complete", &name, &data);
}

bool Analytics::LevelFail(std::string_view name, const AnalyticsEventData& data)
{
    return Write("level_fail", &name, &data);
}

bool Analytics::CutsceneSkip(std::string_view name)
{
    return Write("cutscene_skip", &name, nullptr);
}

bool Analytics::TutorialSkip(std::string_view name)
{
    return Write("tutorial_skip", &name, nullptr);
}

} // namespace Brasswick::Engine
