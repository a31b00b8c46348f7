/*
 * Runs a looping scale tween on the button's transform and lets pointer events hold or resume it
 * by tag. Start builds the loop, enter and down pause it, exit and up play it again, and OnDestroy
 * kills it through the stored handle. The press starts a separate tween towards BaseScale.
 */
#include "panelkit/ButtonAnime.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(ButtonAnime)

void ButtonAnime::Fields(engine::FieldVisitor& v) { v("Rate", Rate)("btnTime", btnTime)("BaseScale", BaseScale); }

void ButtonAnime::Start() {
    engine::Transform& t = transform();
    // The authored scale is saved before the next line overwrites it, because both tweens take
    // their targets from it.
    BaseScale = t.localScale;
    t.localScale = {1, 1};
    sequence = engine::tweens::Scale(t, BaseScale * Rate, btnTime)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetUnscaled()
                   .SetTag(kTag);
}

void ButtonAnime::OnDestroy() { sequence.Kill(); }

void ButtonAnime::OnPointerEnter(engine::PointerEventData&) { engine().tweens().Pause(kTag); }

void ButtonAnime::OnPointerDown(engine::PointerEventData&) {
    engine().tweens().Pause(kTag);
    // This tween carries no tag, so pausing or playing kTag leaves it alone.
    engine::tweens::Scale(transform(), BaseScale, btnTime).SetEase(engine::Ease::OutBounce).SetUnscaled();
}

void ButtonAnime::OnPointerExit(engine::PointerEventData&) { engine().tweens().Play(kTag); }

void ButtonAnime::OnPointerUp(engine::PointerEventData&) { engine().tweens().Play(kTag); }
