/*
 * Drives the look of a loading screen: its background, fill, caption and two-stage bar. ResetLook
 * sets the starting state, RequestImage may swap the background when the channel answers, and
 * StartLoading runs the timed part as a routine that ends in the caller's callback. The picture's
 * answer and the routine run independently and both write the background's colour, so the later
 * one wins.
 */
#include "ui/LoadingPanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/ChannelService.h"

void LoadingPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("slider", slider)("bgImg", bgImg)("fillImg", fillImg)("loadText", loadText)("loadSpeed", loadSpeed)(
        "defaultArt", defaultArt);
}

void LoadingPanel::ResetLook() {
    if (slider) {
        slider->SetValue(0);
        slider->gameObject().SetActive(false);
    }
    if (bgImg) bgImg->color = engine::Color{0, 0, 0, 1};
    // Fill and caption keep their white and lose only their alpha, which LoadIE later fades back
    // to 1.
    if (fillImg) fillImg->color = engine::Color{1, 1, 1, 0};
    if (loadText) loadText->color = engine::Color{1, 1, 1, 0};
}

void LoadingPanel::RequestImage(int slot, const char* missingLine, bool blackWithout) {
    engine::ObjRef self(&gameObject());
    // Copied into a string, so the answer does not depend on how long the caller's pointer stays
    // valid.
    std::string missing = missingLine;
    ChannelService::Of(engine()).CustomizeImg(slot, [this, self, missing, blackWithout](std::optional<std::string> sprite) {
        if (!self) return;
        if (sprite) {
            if (bgImg) {
                bgImg->sprite = engine::SpriteRef{*sprite};
                bgImg->color = engine::Color{1, 1, 1, 1};
            }
            if (defaultArt) defaultArt->SetActive(false);
            engine::Log("已获得图片");
            return;
        }
        engine::Log(missing);
        if (blackWithout && bgImg) bgImg->color = engine::Color{0, 0, 0, 1};
    });
}

void LoadingPanel::StartLoading(std::function<void()> done) { StartRoutine(LoadIE(std::move(done))); }

// `done` is taken by value so that the routine owns it across the wait; a reference would dangle
// once StartLoading returns.
engine::Routine LoadingPanel::LoadIE(std::function<void()> done) {
    NameNextArt();
    if (bgImg) bgImg->color = engine::Color{1, 1, 1, 1};
    co_await engine::WaitRealtime(0.5);
    if (slider) slider->gameObject().SetActive(true);
    if (loadText) engine::tweens::Fade(*loadText.get(), 1, 1).SetEase(engine::Ease::OutCirc).SetUnscaled();
    // The appended steps follow one another: the fill's fade, then the bar to kFirstStage, then on
    // to 1. The caption's fade above is not part of the sequence and runs beside it.
    engine::Sequence bar = engine::tweens::NewSequence(engine());
    if (fillImg) bar.Append(engine::tweens::Fade(*fillImg.get(), 1, 1).SetEase(engine::Ease::OutCirc).SetUnscaled());
    if (slider) {
        bar.Append(engine::tweens::Value(*slider.get(), kFirstStage, loadSpeed).SetUnscaled());
        bar.Append(engine::tweens::Value(*slider.get(), 1, loadSpeed).SetUnscaled());
    }
    engine::ObjRef self(&gameObject());
    bar.SetUnscaled().OnComplete([self, done] {
        // If the panel is destroyed before the bar ends, `done` is not called.
        if (self && done) done();
    });
}
