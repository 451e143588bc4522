#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <string_view>

namespace Cindral::Hub {

// One part of a hub screen whose content shows on demand. When enabled it displays itself if
// autoDisplay is set, else it hides.
// Scene fields: "content" (the path of the content object below the part), "autoDisplay".
class UIStarholdPart : public Brasswick::Engine::Component {
public:
    bool autoDisplay = false;

    // Shows the content object.
    virtual void Display();
    // Hides the content object.
    virtual void Hide();

    Brasswick::Engine::GameObject* Content() const { return content.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;

    // Shows or hides the object, when there is one.
    static void Show(Brasswick::Engine::GameObject* object, bool shown);
    // The side a panel comes from, as "NONE" 0, "LEFT" 1 or "RIGHT" 2 in `field` (kept when
    // missing); any other text fails the load naming the field.
    static int ReadDirection(const Brasswick::Engine::FieldReader& fields, std::string_view field, int fallback);

private:
    std::string contentPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> content;
};

} // namespace Cindral::Hub
