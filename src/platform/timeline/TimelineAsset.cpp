/*
 * Turns timeline JSON into a checked TimelineAsset, which the director then only reads. Parse
 * takes the duration first, because it is the upper limit for every other time, and then reads the
 * three lists entry by entry. The helpers each check one kind of value and report the file and the
 * full field name on a mistake. Triggers and signals are sorted by time at the end, so the
 * director can fire them in list order.
 */
#include "platform/timeline/TimelineAsset.h"

#include "platform/animation/ContentJson.h"
#include "platform/scene/ContentFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

using Json = nlohmann::json;

constexpr double kMaxDuration = 3600.0;

std::string What(const std::string& file)
{
    return "timeline '" + file + "'";
}

// Marked noreturn because callers go on to use the value they have just tested, such as an
// iterator that may be the end.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& problem)
{
    ContentJson::Fail(What(file), field, problem);
}

const Json& List(const Json& json, const char* key, const std::string& file)
{
    return ContentJson::List(json, key, What(file), "");
}

// Accepts whole and fractional numbers from 0 to high, both ends included. The prefix at completes
// the field name: "activations[1]." and "start" are reported as "activations[1].start".
double Seconds(const Json& entry, const char* key, double high, const std::string& file, const std::string& at)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) {
        Fail(file, at + key, "must be a number of seconds");
    }
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0.0 || value > high) {
        Fail(file, at + key, "must be between 0 and " + std::to_string(high));
    }
    return value;
}

// Checks the path segment by segment and returns it unchanged. For "Props/Door" the first slash is
// at 5, giving "Props"; the search resumes at 6, finds no slash and takes "Door" as the last
// segment.
std::string Path(const Json& entry, const char* key, const std::string& file, const std::string& at)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
        Fail(file, at + key, "must be a slash path of object names");
    }
    const std::string path = it->get<std::string>();
    std::size_t segments = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        const std::string segment = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        // The count is raised only for a plain name, and the path fails on the first segment
        // beyond kMaxPathSegments.
        if (!ContentFile::IsPlainName(segment) || ++segments > ContentFile::kMaxPathSegments) {
            std::string problem = "'";
            // Quotes at most the first 64 characters, which keeps the message short for an
            // overlong path.
            problem.append(path, 0, 64).append("' is not a path of plain object names");
            Fail(file, at + key, problem);
        }
        if (slash == std::string::npos) {
            break;
        }
        begin = slash + 1;
    }
    return path;
}

std::string Label(const Json& entry, const char* key, const std::string& file, const std::string& at)
{
    const auto it = entry.find(key);
    // The type test has to come first, as get_ref throws the JSON library's own exception on a
    // value that is not a string.
    if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty()
        || it->get_ref<const std::string&>().size() > 128) {
        Fail(file, at + key, "must be a text of 1 to 128 characters");
    }
    return it->get<std::string>();
}

} // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, const std::string& file)
{
    const Json json = ContentJson::ParseObject(text, What(file));
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = file;
    asset->duration = Seconds(json, "duration", kMaxDuration, file, "");
    // Tested before json.value, which would throw the library's type error for a wrap such as 3
    // instead of a ContentError naming the field.
    if (json.contains("wrap") && !json.at("wrap").is_string()) {
        Fail(file, "wrap", "must be \"hold\" or \"none\"");
    }
    // A missing wrap reads as "none", which is already the asset's default, so only "hold" changes
    // anything.
    const std::string wrap = json.value("wrap", std::string("none"));
    if (wrap == "hold") {
        asset->wrap = Wrap::Hold;
    } else if (wrap != "none") {
        Fail(file, "wrap", "must be \"hold\" or \"none\"");
    }
    const Json& activations = List(json, "activations", file);
    for (std::size_t i = 0; i < activations.size(); ++i) {
        const std::string at = "activations[" + std::to_string(i) + "].";
        if (!activations[i].is_object()) Fail(file, at, "must be an object");
        // With a duration of 6, a start or end of 6 passes and 6.5 fails.
        Activation a{Path(activations[i], "object", file, at), Seconds(activations[i], "start", asset->duration, file, at),
                     Seconds(activations[i], "end", asset->duration, file, at)};
        // Equal start and end are accepted; since the end is exclusive, such a track is never
        // active.
        if (a.end < a.start) Fail(file, at + "end", "comes before the start");
        asset->activations.push_back(std::move(a));
    }
    const Json& triggers = List(json, "triggers", file);
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const std::string at = "triggers[" + std::to_string(i) + "].";
        if (!triggers[i].is_object()) Fail(file, at, "must be an object");
        asset->triggers.push_back({Seconds(triggers[i], "time", asset->duration, file, at),
                                   Path(triggers[i], "animator", file, at), Label(triggers[i], "trigger", file, at)});
    }
    const Json& signals = List(json, "signals", file);
    for (std::size_t i = 0; i < signals.size(); ++i) {
        const std::string at = "signals[" + std::to_string(i) + "].";
        if (!signals[i].is_object()) Fail(file, at, "must be an object");
        asset->signals.push_back({Seconds(signals[i], "time", asset->duration, file, at), Label(signals[i], "name", file, at)});
    }
    // A stable sort keeps entries with the same time in file order: times 2, 1, 2 become 1 and
    // then the two 2s as written.
    std::stable_sort(asset->triggers.begin(), asset->triggers.end(),
                     [](const Trigger& a, const Trigger& b) { return a.time < b.time; });
    std::stable_sort(asset->signals.begin(), asset->signals.end(),
                     [](const Signal& a, const Signal& b) { return a.time < b.time; });
    return asset;
}

} // namespace Brasswick::Engine
