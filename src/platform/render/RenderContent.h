#pragma once

#include "platform/render/ParticleSettings.h"
#include "platform/render/ShaderTable.h"

#include <filesystem>
#include "platform/core/StringHash.h"
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class Material;
class Mesh;
class Texture;

// The drawing content of the game folder, loaded on first use and kept by name:
//   materials  "<content>/materials/<name>.json"
//       { "shader": "Cindral/Lit", "renderQueue": 2000,
//         "properties": { "_Color": { "color": [1, 0, 0, 1] }, "_Fade": { "float": 1 },
//                         "_Mode": { "int": 2 }, "_Scroll": { "vector": [0, 1, 0, 0] },
//                         "_MainTex": { "texture": "Ui/Dot" } } }
//   models     "<content>/models/<name>.json", a primitive or a mesh:
//       { "primitive": "box", "size": [1, 1, 1] }            box (size), quad and plane (size [w, h]),
//       { "primitive": "cylinder", "radius": 0.5, "height": 2, "segments": 24 },
//       { "primitive": "discSector", "radius": 1, "angle": 90, "segments": 16 },
//       { "vertices": [[x, y, z], ...], "submeshes": [[0, 1, 2, ...], ...],
//         "normals": [[x, y, z], ...], "uv": [[u, v], ...], "colors": [[r, g, b, a], ...] }
//       (normals are recalculated when not given; colours are 0..255)
//   particles  "<content>/particles/<name>.json" (see ParticleSettings)
//   textures   "<content>/textures/<name>.png"
//   shaders    "<content>/shaders/shaders.json" (see ShaderTable)
// Names may have '/'-separated folders of plain names and stay inside the content folder.
// Missing or broken content is an error naming the file and field, and a visible stand-in:
// the magenta material, a unit box, default particles, a magenta 2x2 texture.
class RenderContent {
public:
    explicit RenderContent(std::filesystem::path contentRoot);
    ~RenderContent();

    const std::filesystem::path& Root() const { return root; }
    const ShaderTable& Shaders() const { return shaders; }
    ShaderTable& Shaders() { return shaders; }

    std::shared_ptr<Material> LoadMaterial(std::string_view name);
    std::shared_ptr<Mesh> LoadModel(std::string_view name);
    ParticleSettings LoadParticles(std::string_view name);
    std::shared_ptr<Texture> LoadTexture(std::string_view name);
    // Forgets the cached texture; holders keep theirs until they let go.
    void ReleaseTexture(std::string_view name);
    // A texture from a picture file (a cursor, a picture package): PNG, or JPEG, BMP, GIF or a
    // TGA named .tga. Null with an error naming the file on failure, a declared size over
    // Texture::kMaxSide a side included (refused before decoding).
    static std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file, std::string name);

private:
    std::filesystem::path root;
    ShaderTable shaders;
    StringMap<std::shared_ptr<Material>> materials;
    StringMap<std::shared_ptr<Mesh>> models;
    StringMap<std::shared_ptr<Texture>> textures;
};

} // namespace Brasswick::Engine
