#pragma once

#include "platform/render/DecalProperty.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Material;

// A projection type of the decal renderer (Decal::projection): it supplies the material a
// decal draws with, the values written into it and the list of properties each placed decal
// can override. One projection is shared by every decal placed with it. Changing a value
// marks it; the decal renderer then applies the values to its materials again before it draws.
class DecalProjection {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;
    using Factory = std::function<std::shared_ptr<DecalProjection>()>;

    static constexpr int kInstanceLimit = 500;

    virtual ~DecalProjection() = default;

    // The base values: the texture tiling (xy) and offset (zw), "_TilingOffset".
    glm::vec4 tilingOffset{1.0f, 1.0f, 0.0f, 0.0f};
    std::string _TilingOffset;

    void Mark() { marked = true; }
    bool IsMarked() const { return marked; }
    void ClearMark() { marked = false; }

    // The materials it draws with; empty when its shader is missing (then nothing is drawn).
    virtual const MaterialList& ForwardMaterials() = 0;
    virtual const MaterialList& DeferredOpaqueMaterials();
    virtual const MaterialList& DeferredTransparentMaterials();
    virtual int InstanceLimit() const { return kInstanceLimit; }
    // Applies the values to every forward material.
    virtual void UpdateMaterials();
    virtual void Apply(Material& material);
    // Makes what it is missing, then its identifiers, and marks itself.
    virtual void Enable();
    virtual void GenerateIDs();
    // Makes `overrides` this projection's list (remade when its length is wrong) with its values.
    virtual void UpdateProperties(std::vector<DecalProperty>& overrides) = 0;
    virtual void DestroyMaterials() {}

    // Projection types by name, for content ("projection" of a Decal).
    static void Register(std::string typeName, Factory factory);
    // The one live projection of that type, made (and enabled) when there is none; null for
    // an unknown type. It lives while some decal holds it.
    static std::shared_ptr<DecalProjection> Shared(std::string_view typeName);

protected:
    // The one material of `list`, made from `shader` when the list is empty, longer than one
    // or its material is gone; with a missing shader the list stays empty (logged once).
    const MaterialList& SingleMaterial(MaterialList& list, const char* shader);

private:
    bool marked = false;
    bool shaderMissingLogged = false;
};

} // namespace Brasswick::Engine
