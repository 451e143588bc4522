/*
 * Builds the lookup of playable events from JSON text, keeping good entries and returning messages
 * about what it drops. LoadFile reads the text and hands it to LoadText, which resets the table,
 * fills the bus list and then the events, because an event may only name a bus already in that
 * list. Within an entry, one flag gathers the field checks, and the entry is stored only if it
 * passes them and its path is new. Find and MissingFiles then read the stored events without
 * changing the table.
 */
#include "platform/audio/AudioEventTable.h"

#include "platform/core/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

bool HasPrefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// JSON strings can hold an escaped NUL, so it is looked for explicitly.
bool ValidEventPath(const std::string& path)
{
    return path.size() <= AudioEventTable::kMaxPathBytes && (HasPrefix(path, "event:/") || HasPrefix(path, "snapshot:/"))
        && path.find('\0') == std::string::npos;
}

bool ValidBusPath(std::string_view path)
{
    if (path.size() > AudioEventTable::kMaxPathBytes || !HasPrefix(path, "Bus:/")) return false;
    // The root ends in a slash, which the test below refuses, so it is accepted first.
    if (path == "Bus:/") return true;
    // No empty segment and no trailing slash.
    return path.back() != '/' && path.find("//") == std::string_view::npos;
}

// A missing key gives the fallback and leaves ok alone; a wrong type or non-finite value clears
// it. It is never set back to true, so one flag can cover a run of calls.
float Number(const nlohmann::json& entry, const char* key, float fallback, bool& ok)
{
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        ok = false;
        return fallback;
    }
    return it->get<float>();
}

} // namespace

std::string AudioEventTable::ParentBus(std::string_view bus)
{
    if (bus == "Bus:/" || !HasPrefix(bus, "Bus:/")) return {};
    const auto slash = bus.rfind('/');
    // In "Bus:/X" the last slash is at index 4, so 4 + 1 equals the root's length and the root
    // keeps its slash. In "Bus:/SFX/Reverb" it is at 8, and the first 8 characters, "Bus:/SFX",
    // are the parent.
    if (slash + 1 == 5) return "Bus:/";
    return std::string(bus.substr(0, slash));
}

bool AudioEventTable::IsSafeRelativeFile(std::string_view file)
{
    if (file.empty() || file.size() > kMaxPathBytes || file.front() == '/' || file.find('\\') != std::string_view::npos
        || file.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets the loop see an empty last part: for "a/" start becomes 2, equal to the size,
    // and the empty part is refused. For "a/b" start ends at 4, past the size of 3.
    while (start <= file.size()) {
        const auto end = std::min(file.find('/', start), file.size());
        const auto part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void AudioEventTable::AddBus(const std::string& path)
{
    if (std::find(buses.begin(), buses.end(), path) != buses.end()) return;
    const std::string parent = ParentBus(path);
    // Recursion ends at the root, which is in the list from the start. On a fresh table "Bus:/A/B"
    // adds "Bus:/A" and then itself, so parents come before children.
    if (!parent.empty()) AddBus(parent);
    buses.push_back(path);
}

std::vector<std::string> AudioEventTable::LoadFile(const std::filesystem::path& file)
{
    const auto read = FileSystem::ReadFile(file, kMaxFileBytes);
    if (!read.ok) {
        // An unreadable file also drops the old table, so no earlier events outlive a failed load.
        events.clear();
        buses.assign(1, "Bus:/");
        return {"Audio event table: " + read.error};
    }
    return LoadText(read.text, file.filename().string());
}

std::vector<std::string> AudioEventTable::LoadText(std::string_view text, std::string_view source)
{
    events.clear();
    buses.assign(1, "Bus:/");
    std::vector<std::string> problems;
    const std::string where = "Audio event table " + std::string(source) + ": ";
    // With false as the last argument, a syntax error gives a discarded value instead of an
    // exception.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(where + "not a JSON object");
        return problems;
    }
    if (const auto it = root.find("buses"); it != root.end()) {
        if (!it->is_array()) {
            problems.push_back(where + "\"buses\" is not a list");
        } else {
            for (const auto& bus : *it) {
                if (!bus.is_string() || !ValidBusPath(bus.get<std::string>())) {
                    problems.push_back(where + "bad bus " + bus.dump());
                } else if (buses.size() >= kMaxBuses) {
                    problems.push_back(where + "more than " + std::to_string(kMaxBuses) + " buses");
                    break;
                } else {
                    AddBus(bus.get<std::string>());
                }
            }
        }
    }
    const auto list = root.find("events");
    if (list == root.end() || !list->is_array()) {
        problems.push_back(where + "no \"events\" list");
        return problems;
    }
    for (const auto& entry : *list) {
        // Only stored events count, so skipped entries do not use up the limit.
        if (events.size() >= kMaxEvents) {
            problems.push_back(where + "more than " + std::to_string(kMaxEvents) + " events; the rest are ignored");
            break;
        }
        const auto pathIt = entry.is_object() ? entry.find("path") : entry.end();
        if (!entry.is_object() || pathIt == entry.end() || !pathIt->is_string()
            || !ValidEventPath(pathIt->get<std::string>())) {
            problems.push_back(where + "an entry without a valid \"event:/\" or \"snapshot:/\" path: "
                               + entry.dump().substr(0, 120));
            continue;
        }
        AudioEventDescription event;
        event.path = pathIt->get<std::string>();
        const std::string name = where + "'" + event.path + "': ";
        // Checks carry on after a failed field, so one pass can report several problems of the
        // same entry.
        bool ok = true;
        if (const auto files = entry.find("files"); files != entry.end()) {
            if (!files->is_array() || files->size() > kMaxFilesPerEvent) {
                ok = false;
            } else {
                for (const auto& file : *files) {
                    if (!file.is_string() || !IsSafeRelativeFile(file.get<std::string>())) {
                        problems.push_back(name + "bad file " + file.dump().substr(0, 120));
                        ok = false;
                    } else {
                        event.files.push_back(file.get<std::string>());
                    }
                }
            }
        }
        // Without this key the event stays on the root bus. A parent that AddBus added implicitly
        // counts as known.
        if (const auto bus = entry.find("bus"); bus != entry.end()) {
            if (!bus->is_string() || std::find(buses.begin(), buses.end(), bus->get<std::string>()) == buses.end()) {
                problems.push_back(name + "unknown bus " + bus->dump().substr(0, 120));
                ok = false;
            } else {
                event.bus = bus->get<std::string>();
            }
        }
        event.loop = entry.value("loop", false);
        event.is3D = entry.value("3d", false);
        event.volume = Number(entry, "volume", 1.0f, ok);
        event.releaseTime = Number(entry, "release", 0.0f, ok);
        event.length = Number(entry, "length", 0.0f, ok);
        event.minDistance = Number(entry, "minDistance", 1.0f, ok);
        event.maxDistance = Number(entry, "maxDistance", 50.0f, ok);
        // Defaults take part too: an entry with minDistance 60 and no maxDistance is refused, as
        // 50 <= 60.
        if (event.volume < 0.0f || event.releaseTime < 0.0f || event.length < 0.0f || event.minDistance < 0.0f
            || event.maxDistance <= event.minDistance) {
            ok = false;
        }
        if (const auto params = entry.find("parameters"); params != entry.end()) {
            if (!params->is_array() || params->size() > kMaxParameters) ok = false;
            // Mixing a const list with a temporary makes this expression a copy, which the
            // range-for keeps alive through the loop.
            for (const auto& p : params->is_array() ? *params : nlohmann::json::array()) {
                AudioParameterDescription parameter;
                const auto pname = p.is_object() ? p.find("name") : p.end();
                if (!p.is_object() || pname == p.end() || !pname->is_string() || pname->get<std::string>().empty()) {
                    ok = false;
                    continue;
                }
                parameter.name = pname->get<std::string>();
                parameter.minimum = Number(p, "min", 0.0f, ok);
                parameter.maximum = Number(p, "max", 1.0f, ok);
                // With min 2, max 5 and no default given, the default is 2.
                parameter.defaultValue = Number(p, "default", parameter.minimum, ok);
                const std::string drives = p.value("drives", std::string("none"));
                if (drives == "volume") {
                    parameter.drives = AudioParameterDescription::Drives::Volume;
                } else if (drives != "none") {
                    problems.push_back(name + "parameter '" + parameter.name + "' drives unknown '" + drives + "'");
                    ok = false;
                }
                if (parameter.maximum < parameter.minimum) ok = false;
                parameter.defaultValue = std::clamp(parameter.defaultValue, parameter.minimum, parameter.maximum);
                event.parameters.push_back(std::move(parameter));
            }
        }
        if (const auto factors = entry.find("busFactors"); factors != entry.end()) {
            if (!factors->is_object()) {
                ok = false;
            } else {
                for (auto it = factors->begin(); it != factors->end(); ++it) {
                    const std::string bus = it.key();
                    const nlohmann::json& factor = it.value();
                    if (std::find(buses.begin(), buses.end(), bus) == buses.end() || !factor.is_number()
                        || !std::isfinite(factor.get<double>()) || factor.get<double>() < 0.0) {
                        problems.push_back(name + "bad bus factor for '" + bus.substr(0, 120) + "'");
                        ok = false;
                    } else {
                        event.busFactors.emplace_back(bus, factor.get<float>());
                    }
                }
            }
        }
        if (!ok) {
            problems.push_back(name + "skipped (a field has a wrong type or value)");
            continue;
        }
        // This follows the ok check, so a broken entry does not claim its path and a later good
        // one with that path still loads.
        if (events.count(event.path) != 0) {
            problems.push_back(name + "listed twice; the first is kept");
            continue;
        }
        // The pair copies its key before the event is moved, so event.path is still whole when
        // read.
        events.emplace(event.path, std::move(event));
    }
    return problems;
}

std::vector<std::string> AudioEventTable::MissingFiles(const std::filesystem::path& contentRoot) const
{
    std::vector<std::string> missing;
    for (const auto& [path, event] : events) {
        for (const std::string& file : event.files) {
            // A file used by two events is reported for each. A path that does not resolve counts
            // as missing.
            const auto resolved = FileSystem::ResolveInside(contentRoot, file);
            std::error_code error;
            // The error_code overload returns false on a failed lookup instead of throwing.
            if (!resolved.ok || !std::filesystem::is_regular_file(resolved.path, error)) {
                missing.push_back("Audio: sound file '" + file + "' of '" + path + "' is missing; it plays silent");
            }
        }
    }
    return missing;
}

const AudioEventDescription* AudioEventTable::Find(std::string_view path) const
{
    // std::less<> on the map lets a string_view be looked up without building a string. The
    // returned pointer holds until the next load clears the map.
    const auto it = events.find(path);
    return it == events.end() ? nullptr : &it->second;
}

} // namespace Brasswick::Engine
