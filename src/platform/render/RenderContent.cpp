#include "platform/render/RenderContent.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/ImageHeader.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>

namespace Brasswick::Engine {

namespace {

using nlohmann::json;

// Reads "<folder>/<name>.json"; a ContentError names the file.
json ReadJson(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& file)
{
    // Set before resolving, so the caller's path already points at the wanted entry if Resolve
    // throws.
    file = folder / std::string(name);
    file = ContentFile::Resolve(folder, name, true);
    try {
        return json::parse(ContentFile::Read(file));
    } catch (const json::exception& error) {
        // Turned into a ContentError because that is the type the loaders catch; a raw JSON
        // exception would pass them by.
        throw ContentError("'" + file.string() + "' is not valid JSON: " + error.what());
    }
}

// Never returns, so the code after a failed check can rely on what was checked.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view field, std::string_view problem)
{
    throw ContentError("'" + file.string() + "', field '" + std::string(field) + "': " + std::string(problem));
}

// Only an absent field takes the fallback. One that is present with the wrong type, null included,
// is an error and is not quietly ignored.
float Number(const json& doc, const char* field, float fallback, const std::filesystem::path& file)
{
    const auto it = doc.find(field);
    if (it == doc.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>())) Fail(file, field, "must be a finite number");
    return it->get<float>();
}

// The length must match exactly: [1, 2] is refused for N = 3, not padded with a zero.
template <int N>
glm::vec<N, float> Vector(const json& value, std::string_view field, const std::filesystem::path& file)
{
    if (!value.is_array() || value.size() != N) Fail(file, field, "must be an array of " + std::to_string(N) + " numbers");
    glm::vec<N, float> out(0.0f);
    for (int i = 0; i < N; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number() || !std::isfinite(value[static_cast<std::size_t>(i)].get<double>())) {
            Fail(file, field, "must hold finite numbers");
        }
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return out;
}

Color ToColor(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

// Accepts two forms. With "primitive" the shape comes from MeshPrimitives and any listed geometry
// is not looked at; otherwise the mesh is built from vertices, submeshes and optional per-vertex
// arrays, in that order, because the later checks need the vertex count.
std::shared_ptr<Mesh> ParseModel(const json& doc, const std::filesystem::path& file)
{
    if (!doc.is_object()) Fail(file, "(root)", "must be an object");
    if (doc.contains("primitive")) {
        if (!doc["primitive"].is_string()) Fail(file, "primitive", "must be a text");
        const std::string kind = doc["primitive"].get<std::string>();
        // "size" holds three numbers for a box but two for a quad or plane, so it is read through
        // these lambdas only once the kind is known.
        auto size = [&](glm::vec3 fallback) {
            return doc.contains("size") ? Vector<3>(doc["size"], "size", file) : fallback;
        };
        auto size2 = [&](glm::vec2 fallback) {
            return doc.contains("size") ? Vector<2>(doc["size"], "size", file) : fallback;
        };
        // Read before the kind is examined, so a value that is not a number fails even for a box.
        // The cast drops a fraction: 12.9 gives 12 segments.
        const int segments = static_cast<int>(Number(doc, "segments", 24, file));
        if (kind == "box") return MeshPrimitives::Box(size(glm::vec3(1.0f)));
        if (kind == "quad") return MeshPrimitives::Quad(size2(glm::vec2(1.0f)));
        if (kind == "plane") return MeshPrimitives::Plane(size2(glm::vec2(10.0f)));
        if (kind == "cylinder") {
            return MeshPrimitives::Cylinder(Number(doc, "radius", 0.5f, file), Number(doc, "height", 2.0f, file), segments);
        }
        if (kind == "discSector") {
            return MeshPrimitives::DiscSector(Number(doc, "radius", 1.0f, file), Number(doc, "angle", 90.0f, file),
                                              segments);
        }
        Fail(file, "primitive", "'" + kind + "' is not box, quad, plane, cylinder or discSector");
    }
    auto mesh = std::make_shared<Mesh>();
    if (!doc.contains("vertices") || !doc["vertices"].is_array()) Fail(file, "vertices", "must be an array");
    if (doc["vertices"].size() > Mesh::kMaxVertices) Fail(file, "vertices", "too many vertices");
    std::vector<glm::vec3> vertices;
    for (const auto& v : doc["vertices"]) vertices.push_back(Vector<3>(v, "vertices", file));
    // Counted before the move below empties the list; the index and per-vertex checks compare
    // against it.
    const std::size_t n = vertices.size();
    mesh->SetVertices(std::move(vertices));
    if (!doc.contains("submeshes") || !doc["submeshes"].is_array() || doc["submeshes"].empty()
        || doc["submeshes"].size() > 256) {
        Fail(file, "submeshes", "must be an array of 1 to 256 index lists");
    }
    mesh->SetSubMeshCount(static_cast<int>(doc["submeshes"].size()));
    int slot = 0;
    for (const auto& list : doc["submeshes"]) {
        std::vector<std::uint32_t> indices;
        if (!list.is_array()) Fail(file, "submeshes", "must hold index lists");
        for (const auto& index : list) {
            // The unsigned test turns away negative and fractional numbers. The comparison is made
            // in 64 bits before narrowing, so 4294967296 is refused and cannot wrap round to 0.
            // With four vertices, 3 is the highest index accepted.
            if (!index.is_number_unsigned() || index.get<std::uint64_t>() >= n) {
                Fail(file, "submeshes", "index " + index.dump() + " names no vertex");
            }
            indices.push_back(index.get<std::uint32_t>());
        }
        // Seven indices fail, while an empty list passes and still takes up its slot.
        if (indices.size() % 3 != 0) Fail(file, "submeshes", "lists must hold whole triangles");
        mesh->SetTriangles(std::move(indices), slot++);
    }
    // Returns false when the field is absent, leaving the default to the caller; an array of the
    // wrong length throws, so a true result means exactly n entries were read.
    auto perVertex = [&](const char* field, auto read) {
        if (!doc.contains(field)) return false;
        if (!doc[field].is_array() || doc[field].size() != n) Fail(file, field, "must have one entry per vertex");
        for (const auto& v : doc[field]) read(v);
        return true;
    };
    std::vector<glm::vec3> normals;
    if (perVertex("normals", [&](const json& v) { normals.push_back(Vector<3>(v, "normals", file)); })) {
        mesh->SetNormals(std::move(normals));
    } else {
        // Has to come after the vertices and triangles are set, since the normals are worked out
        // from them.
        mesh->RecalculateNormals();
    }
    std::vector<glm::vec2> uv;
    if (perVertex("uv", [&](const json& v) { uv.push_back(Vector<2>(v, "uv", file)); })) mesh->SetUv(0, std::move(uv));
    std::vector<Color32> colors;
    if (perVertex("colors", [&](const json& v) {
            const glm::vec4 c = Vector<4>(v, "colors", file);
            // Model files give colour channels as 0 to 255, so each is scaled before ToByte: 51
            // becomes 0.2. Material colours, by contrast, are passed on unscaled by ToColor.
            colors.push_back({Color32::ToByte(c.x / 255.0f), Color32::ToByte(c.y / 255.0f), Color32::ToByte(c.z / 255.0f),
                              Color32::ToByte(c.w / 255.0f)});
        })) {
        mesh->SetColors32(std::move(colors));
    }
    return mesh;
}

} // namespace

// `root` is filled in the initialiser list, so it is ready when the shader table is read from it.
// LoadMaterial depends on that table to check shader and global colour names.
RenderContent::RenderContent(std::filesystem::path contentRoot) : root(std::move(contentRoot))
{
    shaders.Load(root);
}

RenderContent::~RenderContent() = default;

std::shared_ptr<Material> RenderContent::LoadMaterial(std::string_view name)
{
    // Callers asking for the same name share one object, so a change made to it is seen by all of
    // its holders.
    if (const auto it = materials.find(name); it != materials.end()) return it->second;
    std::shared_ptr<Material> material;
    std::filesystem::path file = root / "materials";
    try {
        const json doc = ReadJson(root / "materials", name, file);
        if (!doc.is_object()) Fail(file, "(root)", "must be an object");
        if (!doc.contains("shader") || !doc["shader"].is_string()) Fail(file, "shader", "must be a shader name");
        const std::string shader = doc["shader"].get<std::string>();
        // Checked before Create, so an unknown shader name ends in the fallback material.
        if (!shaders.Contains(shader)) Fail(file, "shader", "'" + shader + "' is not in the shader table");
        material = Material::Create(shader);
        material->name = std::string(name);
        material->renderQueue = static_cast<int>(Number(doc, "renderQueue", -1, file));
        if (doc.contains("properties")) {
            if (!doc["properties"].is_object()) Fail(file, "properties", "must be an object");
            for (const auto& [property, value] : doc["properties"].items()) {
                const std::string field = "properties." + property;
                // A colour may also name the global colour it takes while that is set.
                const bool global = value.is_object() && value.contains("global");
                // One kind per property: a single key, or two when one of them is "global".
                // {"float": 1, "int": 2} is refused because nothing would say which to use.
                if (!value.is_object() || value.size() != (global ? 2u : 1u)) Fail(file, field, "must be one of {\"float\": ...}, {\"int\": ...}, {\"color\": [...]}, {\"color\": [...], \"global\": name}, {\"vector\": [...]}, {\"texture\": name}");
                auto own = value.begin();
                // The JSON library keeps object keys sorted, so "color" comes before "global" but
                // "vector" after it. Stepping past "global" finds the kind in either case, and the
                // size check above ensures there is a second key to step to.
                if (own.key() == "global") ++own;
                const std::string kind = own.key();
                const json& v = own.value();
                if (global) {
                    // Inside this block `name` is the global colour's name and hides the material
                    // name passed to the function.
                    const json& name = value["global"];
                    if (kind != "color") Fail(file, field + ".global", "only a colour may take a global");
                    if (!name.is_string()) Fail(file, field + ".global", "must be a global colour's name");
                    if (!shaders.HasGlobalColor(name.get<std::string>())) {
                        Fail(file, field + ".global", "'" + name.get<std::string>() + "' is not in the shader table's globalColors");
                    }
                    // The property still receives its own colour in the branch below; the global
                    // is added to it, not put in its place.
                    material->TakeGlobalColor(property, name.get<std::string>());
                }
                if (kind == "float") {
                    material->SetFloat(property, Number(value, "float", 0.0f, file));
                } else if (kind == "int") {
                    if (!v.is_number_integer()) Fail(file, field, "int must be a whole number");
                    material->SetInt(property, v.get<int>());
                } else if (kind == "color") {
                    material->SetColor(property, ToColor(Vector<4>(v, field, file)));
                } else if (kind == "vector") {
                    material->SetVector(property, Vector<4>(v, field, file));
                } else if (kind == "texture") {
                    if (!v.is_string()) Fail(file, field, "texture must be a texture name");
                    material->SetTexture(property, LoadTexture(v.get<std::string>()));
                } else {
                    Fail(file, field, "unknown kind '" + kind + "'");
                }
            }
        }
    } catch (const ContentError& error) {
        Log::Error("Material '" + std::string(name) + "': " + error.what() + "; drawn magenta");
        // Replaces the half-built material, so properties set before the error do not survive.
        material = Material::Fallback(std::string(name));
    }
    materials.emplace(std::string(name), material);
    return material;
}

std::shared_ptr<Mesh> RenderContent::LoadModel(std::string_view name)
{
    if (const auto it = models.find(name); it != models.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    std::filesystem::path file = root / "models";
    try {
        mesh = ParseModel(ReadJson(root / "models", name, file), file);
    } catch (const ContentError& error) {
        Log::Error("Model '" + std::string(name) + "': " + error.what() + "; a unit box stands in");
        mesh = MeshPrimitives::Box(glm::vec3(1.0f));
    }
    mesh->name = std::string(name);
    models.emplace(std::string(name), mesh);
    return mesh;
}

ParticleSettings RenderContent::LoadParticles(std::string_view name)
{
    ParticleSettings settings;
    std::filesystem::path file = root / "particles";
    try {
        const json doc = ReadJson(root / "particles", name, file);
        if (!doc.is_object()) Fail(file, "(root)", "must be an object");
        settings.rate = std::max(0.0f, Number(doc, "rate", settings.rate, file));
        // The floor keeps this above zero because CollectPieces divides by it when fading a
        // particle; the one on duration below does the same for the fmod in Simulate. A lifetime
        // of 0 becomes 0.01.
        settings.lifetime = std::max(0.01f, Number(doc, "lifetime", settings.lifetime, file));
        settings.startSize = Number(doc, "startSize", settings.startSize, file);
        if (doc.contains("startSize3D")) {
            const json& range = doc["startSize3D"];
            // Both ends are required, since Emit picks a size between them; hasStartSize3D is set
            // only after both have been read.
            if (!range.is_object() || !range.contains("min") || !range.contains("max")) {
                Fail(file, "startSize3D", "must be an object with \"min\" and \"max\"");
            }
            settings.startSize3DMin = Vector<3>(range["min"], "startSize3D.min", file);
            settings.startSize3DMax = Vector<3>(range["max"], "startSize3D.max", file);
            settings.hasStartSize3D = true;
        }
        settings.speed = Number(doc, "speed", settings.speed, file);
        settings.duration = std::max(0.01f, Number(doc, "duration", settings.duration, file));
        const float max = Number(doc, "maxParticles", static_cast<float>(settings.maxParticles), file);
        // Tested while still a float, because casting a value an int cannot hold is undefined. The
        // cast then drops a fraction: 10.9 becomes 10.
        if (max < 0 || max > ParticleSettings::kMaxParticles) {
            Fail(file, "maxParticles", "must be 0 to " + std::to_string(ParticleSettings::kMaxParticles));
        }
        settings.maxParticles = static_cast<int>(max);
        if (doc.contains("loop")) {
            if (!doc["loop"].is_boolean()) Fail(file, "loop", "must be true or false");
            settings.loop = doc["loop"].get<bool>();
        }
        if (doc.contains("startColor")) settings.startColor = ToColor(Vector<4>(doc["startColor"], "startColor", file));
        if (doc.contains("material")) {
            if (!doc["material"].is_string()) Fail(file, "material", "must be a material name");
            settings.material = doc["material"].get<std::string>();
        }
        if (doc.contains("bursts")) {
            if (!doc["bursts"].is_array() || doc["bursts"].size() > 64) Fail(file, "bursts", "must be a list of at most 64");
            for (const auto& burst : doc["bursts"]) {
                if (!burst.is_object()) Fail(file, "bursts", "must hold objects");
                const float count = Number(burst, "count", 0, file);
                if (count < 0 || count > ParticleSettings::kMaxParticles) Fail(file, "bursts.count", "out of range");
                settings.bursts.push_back({Number(burst, "time", 0, file), static_cast<int>(count)});
            }
            // Simulate walks the bursts forwards and stops at the first not yet due, so an
            // unsorted list would hold back earlier ones. The stable sort keeps bursts with equal
            // times in file order.
            std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
    } catch (const ContentError& error) {
        Log::Error("Particles '" + std::string(name) + "': " + error.what() + "; default magenta particles stand in");
        settings = ParticleSettings{};
        settings.startColor = Color{1.0f, 0.0f, 1.0f, 1.0f};
    }
    return settings;
}

std::shared_ptr<Texture> RenderContent::LoadTexture(std::string_view name)
{
    if (const auto it = textures.find(name); it != textures.end()) return it->second;
    std::shared_ptr<Texture> texture;
    try {
        std::filesystem::path file = ContentFile::Resolve(root / "textures", name, true);
        // The name goes through the same lookup as JSON content and then takes the picture's
        // extension. As that changes the path, it is resolved once more inside the textures folder
        // before being read.
        file.replace_extension(".png");
        const auto inside = FileSystem::ResolveInside(root / "textures", file.lexically_relative(root / "textures"));
        if (!inside) throw ContentError(inside.error);
        texture = ReadPng(inside.path, std::string(name));
    } catch (const ContentError& error) {
        Log::Error("Texture '" + std::string(name) + "': " + error.what());
    }
    // Reached with null in two ways: the name was refused above, or ReadPng failed and has already
    // logged why.
    if (!texture) {
        texture = std::make_shared<Texture>(std::string(name), 2, 2);
        // Walks four bytes per pixel, setting bytes 0, 2 and 3 to full and leaving byte 1 as the
        // constructor made it.
        for (std::size_t i = 0; i < texture->Pixels().size(); i += 4) {
            texture->Pixels()[i] = 255;
            texture->Pixels()[i + 2] = 255;
            texture->Pixels()[i + 3] = 255;
        }
    }
    textures.emplace(std::string(name), texture);
    return texture;
}

// Drops only the cache's reference: a texture still held elsewhere lives on with its holders. The
// next LoadTexture of the name reads the file again and returns a separate object. A name that is
// not cached does nothing.
void RenderContent::ReleaseTexture(std::string_view name)
{
    if (const auto it = textures.find(name); it != textures.end()) textures.erase(it);
}

// Reads JPEG, BMP, GIF and TGA as well as PNG, going by the header and not by this method's name.
// The stages are a size-capped read, the header check, decoding and conversion; a failure at any
// of them is logged and gives null.
std::shared_ptr<Texture> RenderContent::ReadPng(const std::filesystem::path& file, std::string name)
{
    const FileSystem::ReadResult read = FileSystem::ReadFile(file, ContentFile::kMaxFileBytes);
    if (!read) {
        Log::Error("Picture '" + file.string() + "' is missing, unreadable or too large: " + read.error);
        return nullptr;
    }
    // The size comes from the header before anything is decoded: a few hundred bytes may
    // declare a picture of gigabytes, which the decoder would allocate first.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.text.data()), read.text.size());
    // TGA files have no signature at their start, so the extension has to tell the header reader
    // to expect one. It is lowercased so that ".TGA" counts too, through unsigned char because
    // tolower is undefined for negative values.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ImageHeader header;
    std::string problem;
    if (!ImageHeader::Read(bytes, extension == ".tga", header, problem)) {
        Log::Error("Picture '" + file.string() + "' cannot be read: " + problem);
        return nullptr;
    }
    // Both limits are inclusive: a side of exactly kMaxSide passes, and zero is refused.
    if (header.width < 1 || header.height < 1 || header.width > Texture::kMaxSide || header.height > Texture::kMaxSide) {
        Log::Error("Picture '" + file.string() + "' declares " + std::to_string(header.width) + " x "
                   + std::to_string(header.height) + " pixels; a side must be 1 to " + std::to_string(Texture::kMaxSide));
        return nullptr;
    }
    // Decoded by the reader of the format just checked, never one guessed again by SDL_image.
    SDL_RWops* source = SDL_RWFromConstMem(read.text.data(), static_cast<int>(read.text.size()));
    SDL_Surface* loaded = nullptr;
    if (source) {
        switch (header.format) {
        case ImageHeader::Format::Png: loaded = IMG_LoadPNG_RW(source); break;
        case ImageHeader::Format::Jpeg: loaded = IMG_LoadJPG_RW(source); break;
        case ImageHeader::Format::Bmp: loaded = IMG_LoadBMP_RW(source); break;
        case ImageHeader::Format::Gif: loaded = IMG_LoadGIF_RW(source); break;
        case ImageHeader::Format::Tga: loaded = IMG_LoadTGA_RW(source); break;
        }
        // The format-specific readers leave the source open, so it is closed here whether or not
        // decoding worked. It reads straight from read.text without copying, so that text must
        // stay in place until this point.
        SDL_RWclose(source);
    }
    // Covers both a source that could not be opened and a decoder that gave up.
    if (!loaded) {
        Log::Error("Picture '" + file.string() + "' cannot be read as " + ImageHeader::FormatName(header.format) + ": "
                   + std::string(IMG_GetError()));
        return nullptr;
    }
    std::shared_ptr<Texture> texture = SoftwarePainter::CopySurface(loaded, std::move(name));
    if (!texture) {
        Log::Error("Picture '" + file.string() + "' is larger than " + std::to_string(Texture::kMaxSide)
                   + " a side or cannot be converted");
    }
    // Freed whether or not the conversion worked; after a failed one, the null texture is what the
    // caller receives.
    SDL_FreeSurface(loaded);
    return texture;
}

} // namespace Brasswick::Engine
