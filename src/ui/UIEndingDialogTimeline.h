#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::UI {

class UIEndingDialog;

// A cue of an ending's timeline: each time its object is switched on it begins (START) or ends
// (END) the text panel.
// Scene fields: "dialog" (the panel's object path from the scene's roots), "behaviour" ("START"
// or "END").
class UIEndingDialogTimeline : public Brasswick::Engine::Component {
public:
    enum class BEHAVIOUR : std::int32_t { START = 0, END = 1 };

    UIEndingDialog* dialog = nullptr;
    BEHAVIOUR behaviour = BEHAVIOUR::START;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;

private:
    UIEndingDialog* FindDialog() const;

    std::string dialogPath;
};

} // namespace Cindral::Dungeon::UI
