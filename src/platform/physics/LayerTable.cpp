/*
 * Loads layer names from JSON and translates between names, indices and bit masks. Load reads the
 * file and passes its text to Parse, which fills a separate array and moves it in once every entry
 * has passed, so a half-read table is never visible. Lookups scan the names in index order, and
 * misses are remembered to keep repeated warnings down.
 */
#include "platform/physics/LayerTable.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr std::size_t kMaxReported = 256;

} // namespace

LayerTable::LayerTable()
{
    names[0] = "Default";
}

bool LayerTable::Load(const std::filesystem::path& file)
{
    const FileSystem::ReadResult read = FileSystem::ReadFile(file, kMaxFileBytes);
    if (!read) {
        Log::Error("Physics layers: cannot read " + FileSystem::Quote(file) + ": " + read.error
                   + "; only \"Default\" is defined");
        *this = LayerTable();
        return false;
    }
    return Parse(read.text, FileSystem::Quote(file));
}

bool LayerTable::Parse(std::string_view text, const std::string& source)
{
    // Resets the whole table, the remembered misses included, and returns false so that each check
    // can return its result directly.
    const auto fail = [&](const std::string& problem) {
        Log::Error("Physics layers: " + source + ": " + problem + "; only \"Default\" is defined");
        *this = LayerTable();
        return false;
    };
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    const auto it = root.find("layers");
    if (it == root.end() || !it->is_array()) return fail("\"layers\" is not an array");
    if (it->size() > kLayerCount) return fail("more than 32 layers");
    // Layers past the end of the file's array stay unnamed. Layer 0 gets its name from the file
    // too: "Default" is not put back on success.
    std::array<std::string, kLayerCount> loaded;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        if (!entry.is_string()) return fail("layer " + std::to_string(i) + " is not a string");
        std::string name = entry.get<std::string>();
        if (name.size() > kMaxNameLength) return fail("layer " + std::to_string(i) + " has a name over 64 characters");
        // Unnamed layers may repeat, so an empty name skips the search for duplicates.
        for (std::size_t j = 0; j < i && !name.empty(); ++j) {
            if (loaded[j] == name) return fail("layer name \"" + name + "\" is used twice");
        }
        loaded[i] = std::move(name);
    }
    names = std::move(loaded);
    return true;
}

int LayerTable::NameToLayer(std::string_view name) const
{
    // An empty name would otherwise match the first unnamed layer; it counts as a miss.
    if (!name.empty()) {
        for (int i = 0; i < kLayerCount; ++i) {
            if (names[i] == name) return i;
        }
    }
    // The remembered names are capped; past the cap every miss is reported.
    if (reported.size() >= kMaxReported || reported.insert(std::string(name)).second) {
        Log::Warning("Physics layers: no layer named \"" + std::string(name) + "\"");
    }
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? names[layer] : none;
}

int LayerTable::GetMask(std::initializer_list<std::string_view> layerNames) const
{
    // Unsigned so that bit 31 can be set by the shift. Layers 0 and 3 give 1 | 8 = 9; a mask with
    // layer 31 comes out as a negative int.
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

} // namespace Brasswick::Engine
