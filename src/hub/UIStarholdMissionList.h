#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

class UIStarholdMissionButton;

// A flat list of the campaign's missions without prerequisites, one row button each, and a
// scan button below them; the rows slide in from the left. A click on a row selects it and
// resets every other row.
// Fields: "prMissionButton" (template with a UIStarholdMissionButton), "prScanButton"
// (template), "container" (child path of the rows' parent, empty: this object).
class UIStarholdMissionList : public Brasswick::Engine::Component {
public:
    static constexpr float kRowStartX = -400.0f;
    static constexpr float kRowHeight = 60.0f;
    static constexpr float kRowIndent = 40.0f;
    // Units per second of the slide.
    static constexpr float kSlideSpeed = 1000.0f;

    std::string prMissionButton;
    std::string prScanButton;
    std::string container;

    void Populate();

    Brasswick::Engine::GameObject* Container() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMissionButtonClick(UIStarholdMissionButton* clicked);
    Brasswick::Engine::GameObject* Row(const std::string& templatePath, int index) const;

    // The scan button of the last fill: replaced by the next one, as the rows are.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> scanButton;
};

} // namespace Cindral::Hub
