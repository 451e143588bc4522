/*
 * Finds the state button an effect follows and keeps the effect's subscription to it. Awake joins
 * and OnDestroy leaves, while the derived class chooses the events in Subscribe and Unsubscribe.
 * The subscribed flag pairs the two, so a repeated Join or Leave changes nothing. The rest is
 * shared help for derived effects: target lists, one warning, and tweens of colour and alpha.
 */
#include "ui/buttons/UIStateButtonEffect.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

UIStateButton* UIStateButtonEffect::Button()
{
    const std::string who(Who());
    if (button.path.empty()) return button.OnOwnObject(*this, who, "state button");
    return button.AtPath(*this, who, "state button");
}

void UIStateButtonEffect::Awake()
{
    Join();
}

void UIStateButtonEffect::OnDestroy()
{
    // The button may outlive a single effect removed from its object.
    Leave();
}

void UIStateButtonEffect::Join()
{
    if (subscribed) return;
    if (UIStateButton* found = Button()) {
        Subscribe(*found);
        // Set only when a button was found, so a later Join can try again.
        subscribed = true;
    }
}

void UIStateButtonEffect::Leave()
{
    // No unsubscribe is made when Peek gives null; the flag is cleared either way, so Join can
    // start afresh.
    if (UIStateButton* live = button.Peek(); live && subscribed) Unsubscribe(*live);
    subscribed = false;
}

void UIStateButtonEffect::WarnMissing(std::string_view field)
{
    // The flag is shared by all fields: after a missing icon, a missing background is not
    // reported.
    if (warned) return;
    warned = true;
    std::string message = "[";
    message.append(Who());
    message += "] '";
    message += GetGameObject()->Name();
    message += "' is missing its ";
    message.append(field);
    message += "; that part does nothing";
    Brasswick::Engine::Log::Warning(message);
}

template <class T>
UIStateButtonEffect::Targets<T> UIStateButtonEffect::ReadTargets(const Brasswick::Engine::FieldReader& fields, std::string_view name,
                                                                 Targets<T> fallback)
{
    // An absent field keeps the fallback, but a present, empty list gives no targets at all.
    if (!fields.Has(name)) return fallback;
    Targets<T> targets;
    for (std::string& path : fields.GetStringList(name)) {
        targets.emplace_back();
        targets.back().path = std::move(path);
    }
    return targets;
}

// The template's body is in this source file, so a target type used elsewhere needs its line here
// or linking fails.
template UIStateButtonEffect::Targets<Brasswick::Engine::GameObject> UIStateButtonEffect::ReadTargets(
    const Brasswick::Engine::FieldReader&, std::string_view, Targets<Brasswick::Engine::GameObject>);
template UIStateButtonEffect::Targets<Brasswick::Engine::Graphic> UIStateButtonEffect::ReadTargets(
    const Brasswick::Engine::FieldReader&, std::string_view, Targets<Brasswick::Engine::Graphic>);
template UIStateButtonEffect::Targets<Brasswick::Engine::Image> UIStateButtonEffect::ReadTargets(
    const Brasswick::Engine::FieldReader&, std::string_view, Targets<Brasswick::Engine::Image>);

void UIStateButtonEffect::TweenColor(Brasswick::Engine::Graphic& graphic, const Brasswick::Engine::Color& to, float duration)
{
    using Brasswick::Engine::Color;
    // The tween runs on after this call, and its callbacks hold only a plain pointer, which does
    // not keep the graphic alive.
    Brasswick::Engine::Graphic* target = &graphic;
    Brasswick::Engine::Tweens::To<Color>([target] { return target->GetColor(); },
                                         [target](const Color& value) { target->SetColor(value); }, to, duration)
        ->SetTarget(target);
}

void UIStateButtonEffect::TweenAlpha(Brasswick::Engine::Graphic& graphic, float to, float duration)
{
    Brasswick::Engine::Graphic* target = &graphic;
    Brasswick::Engine::Tweens::To<float>([target] { return target->Alpha(); },
                                         [target](const float& value) { target->SetAlpha(value); }, to, duration)
        ->SetTarget(target);
}

void UIStateButtonEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    button.path = fields.GetString("button", button.path);
}

} // namespace Cindral::Dungeon::UI
