#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <memory>

namespace Brasswick::Engine {

struct Sprite;

// A sprite stretched over the rectangle (or fitted inside it keeping its aspect), or filled
// part-way: horizontally or vertically from an edge, or radially (360 degrees from the top,
// clockwise by default). Fills are drawn as clipped geometry. Without a sprite it is a plain
// colour box. Its preferred size is the sprite's pixel size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value, std::string name = {});
    // From the UI sprite atlas; a missing name is logged and a blank sprite stands in.
    void SetSpriteByName(const std::string& name);
    const std::string& SpriteName() const { return spriteName; }
    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value & 3; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float PreferredSize(int axis) const override;
    void PopulateMesh(UIMesh& mesh, float alpha) const override;
    std::string RecordedPicture() const override { return spriteName; }
    const char* Kind() const override { return "Image"; }
    void LoadFields(const FieldReader& fields) override;

private:
    std::shared_ptr<Sprite> sprite;
    std::string spriteName;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

} // namespace Brasswick::Engine
