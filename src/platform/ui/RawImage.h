#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Brasswick::Engine {

class Texture;

// A texture (a content texture, a render target's picture or a title card) over the
// rectangle, showing the uv rectangle (x, y, width, height; 0..1 from the bottom-left).
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Texture> value) { texture = std::move(value); }
    // From "<content>/textures/<name>.png" through the renderer's content (logged if missing).
    void SetTextureByName(const std::string& name);
    glm::vec4 UvRect() const { return uvRect; }
    void SetUvRect(glm::vec4 value) { uvRect = value; }

    void PopulateMesh(UIMesh& mesh, float alpha) const override;
    std::string RecordedPicture() const override;
    const char* Kind() const override { return "RawImage"; }
    void LoadFields(const FieldReader& fields) override;

private:
    std::shared_ptr<const Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Brasswick::Engine
