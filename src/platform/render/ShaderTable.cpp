/*
 * Fills the shader and global colour tables from the content's JSON file and answers lookups in
 * them. Load checks the document from the outside in: a parse error or a malformed top level ends
 * it, while a rejected entry is logged and skipped. Find hands out a default draw for unknown
 * names and remembers which ones it has warned about.
 */
#include "platform/render/ShaderTable.h"

#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

namespace {

const ShaderDraw kDefault{};
// Load registers this one under a name, so Contains finds it; kDefault is only what Find returns
// for names outside the table.
const ShaderDraw kFallback{ShaderDraw::Mode::Unlit, "_Color", ""};

} // namespace

void ShaderTable::Load(const std::filesystem::path& contentRoot)
{
    // Counted before the early returns, so even a load that stops part-way marks cached draws as
    // stale. Entries are not cleared: a second load overwrites by name and keeps the rest.
    ++revision;
    entries["Hidden/Fallback"] = kFallback;
    const auto file = contentRoot / "shaders" / "shaders.json";
    // Without a table (test content folders) every shader draws opaque with _Color.
    std::error_code missing;
    // The error code overload does not throw; a failed check reads as no file.
    if (!std::filesystem::exists(file, missing)) return;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(ContentFile::Read(file));
    } catch (const std::exception& error) {
        Log::Error("Shader table '" + file.string() + "': " + error.what());
        return;
    }
    if (!doc.is_object() || !doc.contains("shaders") || !doc["shaders"].is_object()) {
        Log::Error("Shader table '" + file.string() + "': field 'shaders' must be an object");
        return;
    }
    for (const auto& [shader, entry] : doc["shaders"].items()) {
        const std::string where = "Shader table '" + file.string() + "', shader '" + shader + "'";
        if (!entry.is_object()) {
            Log::Error(where + ": must be an object");
            continue;
        }
        ShaderDraw draw;
        const std::string mode = entry.value("mode", std::string("opaque"));
        if (mode == "opaque") draw.mode = ShaderDraw::Mode::Opaque;
        else if (mode == "transparent") draw.mode = ShaderDraw::Mode::Transparent;
        else if (mode == "additive") draw.mode = ShaderDraw::Mode::Additive;
        else if (mode == "unlit") draw.mode = ShaderDraw::Mode::Unlit;
        else {
            Log::Error(where + ": field 'mode' is '" + mode + "', not opaque, transparent, additive or unlit");
            continue;
        }
        const auto color = entry.find("color");
        const auto fade = entry.find("fade");
        if ((color != entry.end() && !color->is_string()) || (fade != entry.end() && !fade->is_string())) {
            Log::Error(where + ": fields 'color' and 'fade' must be property names");
            continue;
        }
        if (color != entry.end()) draw.colorProperty = color->get<std::string>();
        if (fade != entry.end()) draw.fadeProperty = fade->get<std::string>();
        // Stored only after the checks above, so a rejected entry leaves an earlier one of the
        // same name as it was.
        entries[shader] = std::move(draw);
    }
    const auto globals = doc.find("globalColors");
    if (globals == doc.end()) return;
    if (!globals->is_object()) {
        Log::Error("Shader table '" + file.string() + "': field 'globalColors' must be an object");
        return;
    }
    for (const auto& [global, entry] : globals->items()) {
        const auto intensity = entry.is_object() ? entry.find("intensity") : entry.end();
        if (!entry.is_object() || (intensity != entry.end() && !intensity->is_string())) {
            Log::Error("Shader table '" + file.string() + "', field 'globalColors." + global
                       + "': must be an object whose 'intensity' is a global name");
            continue;
        }
        // An entry of `{}` is recorded with an empty intensity name, so HasGlobalColor still finds
        // it.
        globalColors[global] = intensity != entry.end() ? intensity->get<std::string>() : std::string();
    }
}

std::string_view ShaderTable::IntensityOf(std::string_view global) const
{
    const auto it = globalColors.find(global);
    // The view points into the map's own string, so it must not be kept across a change to that
    // entry.
    return it == globalColors.end() ? std::string_view() : std::string_view(it->second);
}

bool ShaderTable::Contains(std::string_view shader) const { return entries.find(shader) != entries.end(); }

const ShaderDraw& ShaderTable::Find(std::string_view shader) const
{
    const auto it = entries.find(shader);
    if (it != entries.end()) return it->second;
    // insert reports true only the first time a name goes in, which limits the warning to one per
    // name; `warned` is mutable because Find is const.
    if (warned.insert(std::string(shader)).second) {
        Log::Warning("Shader '" + std::string(shader) + "' is not in the shader table; drawn opaque with _Color");
    }
    return kDefault;
}

} // namespace Brasswick::Engine
