#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"
#include "ui/buttons/UIStateButton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Graphic;
struct Color;
}

namespace Cindral::Dungeon::UI {

// Base of the components that show a state button's state. Each subscribes once, when it is
// created, and leaves when it is destroyed; switched off, it still reacts (only its per-frame
// work would stop). Without a button it does nothing, with one warning.
class UIStateButtonEffect : public Brasswick::Engine::Component {
public:
    // The authored button, else the one on this object; kept once found.
    UIStateButton* Button();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Subscribes once to the button, when there is one; Leave undoes it.
    void Join();
    void Leave();
    // Joins (or leaves) the button's events.
    virtual void Subscribe(UIStateButton& button) = 0;
    virtual void Unsubscribe(UIStateButton& button) = 0;
    // The class name, as warnings give it.
    virtual std::string_view Who() const = 0;
    // One warning per component for a missing target, naming the field.
    void WarnMissing(std::string_view field);

    // Authored object paths of a list field.
    template <class T>
    using Targets = std::vector<Brasswick::UI::UiButtonReference<T>>;
    template <class T>
    static Targets<T> ReadTargets(const Brasswick::Engine::FieldReader& fields, std::string_view name, Targets<T> fallback);
    // The targets alive now; a missing one is skipped (and warned of once).
    template <class T>
    std::vector<T*> Live(Targets<T>& targets, std::string_view field)
    {
        std::vector<T*> live;
        for (auto& target : targets) {
            if (T* found = target.AtPathIfAny(*this)) {
                live.push_back(found);
            } else {
                WarnMissing(field);
            }
        }
        return live;
    }
    template <class T>
    T* Live(Brasswick::UI::UiButtonReference<T>& target, std::string_view field)
    {
        T* found = target.AtPathIfAny(*this);
        if (!found) WarnMissing(field);
        return found;
    }

    // The toolkit's tweens with the library's default ease; a running tween is left to run.
    static void TweenColor(Brasswick::Engine::Graphic& graphic, const Brasswick::Engine::Color& to, float duration);
    static void TweenAlpha(Brasswick::Engine::Graphic& graphic, float to, float duration);

private:
    Brasswick::UI::UiButtonReference<UIStateButton> button;
    bool subscribed = false;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
