/*
 * Animates one picture between two screen points and then removes it. Fly builds the object under
 * the canvas and stores both ends in canvas units; Update derives the position from the unscaled
 * time since the start.
 */
#include "battle/CardReturn.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(CardReturn)

namespace {
constexpr float kSize = 72;  // canvas units, as the card's picture
}  // namespace

CardReturn* CardReturn::Fly(engine::Canvas& canvas, const engine::SpriteRef& picture, engine::Vec2 from,
                            engine::Vec2 to) {
    engine::Engine& engine = canvas.engine();
    engine::Object* o = engine.CreateObject("CardReturn", &canvas.gameObject());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({kSize, kSize});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = picture;
    image->raycastTarget = false;
    image->color = {1, 1, 1, 0.8f};
    auto* fly = o->AddComponent<CardReturn>();
    fly->from_ = canvas.ScreenToCanvas(from);
    fly->to_ = canvas.ScreenToCanvas(to);
    fly->start_ = engine.unscaledTime();
    // Placed at once, so that it does not show at the canvas centre before the first Update.
    rect->SetAnchoredPosition(fly->from_);
    return fly;
}

void CardReturn::Update() {
    // The clamp stops a late frame from overshooting. At 0.125 s t is 0.5 and k 0.75, so three
    // quarters of the way is done at half time.
    float t = static_cast<float>(std::clamp((engine().unscaledTime() - start_) / kTime, 0.0, 1.0));
    // Ease out: quick at first, settling on the card.
    float k = 1 - (1 - t) * (1 - t);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(from_ + (to_ - from_) * k);
    if (t >= 1) engine().Destroy(&gameObject());
}
