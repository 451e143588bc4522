/*
 * Keeps the registry of projection types and the behaviour projections share. Shared finds a type
 * by name and makes and enables its projection if none is alive. SingleMaterial creates the
 * material on first demand, and UpdateMaterials writes changed values into it later.
 */
#include "platform/render/DecalProjection.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

#include <map>

namespace Brasswick::Engine {

namespace {

struct ProjectionType {
    DecalProjection::Factory factory;
    // Weak, so the registry does not keep a projection alive; the decals holding it do.
    std::weak_ptr<DecalProjection> live;
};

std::map<std::string, ProjectionType, std::less<>>& Types()
{
    // Built on first use, so Register also works during static initialisation of other source
    // files.
    static std::map<std::string, ProjectionType, std::less<>> types;
    return types;
}

const DecalProjection::MaterialList kNoMaterials;

} // namespace

const DecalProjection::MaterialList& DecalProjection::DeferredOpaqueMaterials() { return kNoMaterials; }

const DecalProjection::MaterialList& DecalProjection::DeferredTransparentMaterials() { return kNoMaterials; }

void DecalProjection::UpdateMaterials()
{
    for (const auto& material : ForwardMaterials()) {
        if (material) Apply(*material);
    }
}

void DecalProjection::Apply(Material& material) { material.SetVector(_TilingOffset, tilingOffset); }

void DecalProjection::Enable()
{
    GenerateIDs();
    Mark();
}

void DecalProjection::GenerateIDs() { _TilingOffset = "_TilingOffset"; }

const DecalProjection::MaterialList& DecalProjection::SingleMaterial(MaterialList& list, const char* shader)
{
    // A list already holding one material is returned as it is, without comparing its shader with
    // `shader`.
    if (list.size() == 1 && list[0]) return list;
    // A projection made by hand and never enabled has no groups or identifiers yet.
    if (_TilingOffset.empty()) Enable();
    list.clear();
    // Checked on each call while the list is empty; only the log message is limited to one.
    if (!Shader::Exists(shader)) {
        if (!shaderMissingLogged) Log::Error(std::string("Decal projection: shader '") + shader + "' not found; nothing is drawn");
        shaderMissingLogged = true;
        return list;
    }
    // Made at run time and never saved with the content.
    auto material = Material::Create(shader);
    material->name = shader;
    // Written now, so a new material has its values without waiting for a mark.
    Apply(*material);
    list.push_back(std::move(material));
    return list;
}

void DecalProjection::Register(std::string typeName, Factory factory)
{
    // Replaces the factory only; a projection still alive goes on being shared.
    Types()[std::move(typeName)].factory = std::move(factory);
}

std::shared_ptr<DecalProjection> DecalProjection::Shared(std::string_view typeName)
{
    const auto found = Types().find(typeName);
    if (found == Types().end() || !found->second.factory) return nullptr;
    if (auto live = found->second.live.lock()) return live;
    auto made = found->second.factory();
    if (!made) return nullptr;
    made->Enable();
    found->second.live = made;
    return made;
}

} // namespace Brasswick::Engine
