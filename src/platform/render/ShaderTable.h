#pragma once

#include "platform/render/ShaderDraw.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The per-shader draw table, "<content>/shaders/shaders.json":
//     { "shaders": { "Cindral/Lit": { "mode": "opaque", "color": "_Color", "fade": "_Fade" } } }
// mode: opaque, transparent, additive or unlit; color defaults to "_Color"; fade is optional.
// A shader missing from the table draws opaque with "_Color", with one warning per name.
// The table also names the global colours a material may take instead of its own, each with
// the global float, if any, that makes it glow:
//     "globalColors": { "CindralPrimaryColor": { "intensity": "CindralPrimaryIntensity" } }
class ShaderTable {
public:
    // A bad file or entry is an error naming it; the good entries stay. No file: no entries.
    void Load(const std::filesystem::path& contentRoot);
    void Set(std::string shader, ShaderDraw draw)
    {
        entries[std::move(shader)] = std::move(draw);
        ++revision;
    }
    bool Contains(std::string_view shader) const;
    const ShaderDraw& Find(std::string_view shader) const;
    void SetGlobalColor(std::string global, std::string intensity = {})
    {
        globalColors[std::move(global)] = std::move(intensity);
        ++revision;
    }
    bool HasGlobalColor(std::string_view global) const { return globalColors.find(global) != globalColors.end(); }
    // The global float brightening that colour; empty when none does or the colour is unknown.
    std::string_view IntensityOf(std::string_view global) const;
    // Grows with every Load and Set: what was drawn from the table's entries may be kept while
    // it stays the same.
    std::uint64_t Revision() const { return revision; }

private:
    std::map<std::string, ShaderDraw, std::less<>> entries;
    std::map<std::string, std::string, std::less<>> globalColors;
    mutable std::set<std::string, std::less<>> warned;
    std::uint64_t revision = 0;
};

} // namespace Brasswick::Engine
