#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The 32 named physics and render layers of the content ("physics/layers.json"): a JSON object
// whose "layers" array gives the name of layer 0, 1, 2 ... in order (at most 32 entries; "" for
// an unnamed layer). Names are unique, at most 64 characters.
// A missing or broken file is reported once and leaves only "Default" at 0.
class LayerTable {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::size_t kMaxNameLength = 64;

    LayerTable();
    // Replaces the table with the file's; false (with an error naming the file) on failure.
    bool Load(const std::filesystem::path& file);
    // The table from a parsed "layers" text; `source` names it in messages.
    bool Parse(std::string_view text, const std::string& source);

    // -1 when no layer has that name, with a warning naming it (once per name: game code asks
    // for layers every frame).
    int NameToLayer(std::string_view name) const;
    // "" for an unnamed or out-of-range index.
    const std::string& LayerToName(int layer) const;
    // The union of the named layers' bits; a missing name adds nothing (and is reported), so
    // a mask of missing names only is empty.
    int GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kLayerCount> names;
    mutable std::set<std::string, std::less<>> reported;
};

} // namespace Brasswick::Engine
