/*
 * Drives a panel from binding to removal. Awake finds the fade groups, records the form's edges
 * and asks for the safe area; Start binds the panel and pops in its buttons. ShowPanel and
 * HidePanel each cancel the moves under way before starting their own, which they keep in moves_,
 * so the two can interrupt each other at any point.
 */
#include "panelkit/BasePanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/render/ArtAhead.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/ChannelService.h"
#include "panelkit/ButtonAnime.h"

namespace {

engine::CanvasGroup* GroupOn(engine::Object& o) {
    if (auto* g = o.GetComponent<engine::CanvasGroup>()) return g;
    return o.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void BasePanel::Fields(engine::FieldVisitor& v) {
    v("OpenButtnAnime", OpenButtnAnime)("fadeTime", fadeTime)("rectTransform", rectTransform)("formTransForm",
                                                                                                formTransForm)(
        "IsPortrait", IsPortrait)("buttons", buttons)("hight", hight)("width", width)("nextArt", nextArt);
}

void BasePanel::NextArt::Fields(engine::FieldVisitor& v) { v("sprite", sprite)("size", size); }

void BasePanel::NameNextArt() {
    for (const NextArt& art : nextArt) engine::ArtAhead::Of(engine()).NameBackdrop(art.sprite.path, art.size);
}

void BasePanel::Awake() {
    panelCanvasGroup = GroupOn(gameObject());
    auto& children = gameObject().transform.children();
    // Only the first child gets a group; a panel without children fades through its own group
    // alone.
    if (!children.empty()) canvasGroup = GroupOn(children.front()->object());
    if (engine::RectTransform* form = formTransForm.get()) {
        // Insets are always added to these saved edges, so repeated calls do not pile up: in
        // landscape 40 and then 20 leaves an inset of 20, not 60.
        formOffsetMin_ = form->offsetMin();
        formOffsetMax_ = form->offsetMax();
    }
    engine::ObjRef self(&gameObject());
    ChannelService::Of(engine()).GetChannelInfo([this, self](const ChannelInfo& info) {
        // The answer may arrive after the panel is gone, so self is tested before this is used.
        if (self) ApplySafeArea(info.safeArea);
    });
}

void BasePanel::ApplySafeArea(int inset) {
    engine::RectTransform* form = formTransForm.get();
    if (!form) return;
    float s = static_cast<float>(inset);
    if (IsPortrait) {
        hight = inset;
        form->SetOffsetMax(formOffsetMax_ + engine::Vec2{0, s});
        form->SetOffsetMin(formOffsetMin_);
    } else {
        width = inset;
        form->SetOffsetMax(formOffsetMax_ + engine::Vec2{-s, 0});
        form->SetOffsetMin(formOffsetMin_ + engine::Vec2{s, 0});
    }
}

void BasePanel::Start() {
    // Init comes first, so buttons that a derived panel adds there pop in too.
    Init();
    PopInButtons();
}

void BasePanel::PopInButtons() {
    if (buttons.empty() || !OpenButtnAnime) return;
    for (auto& b : buttons) {
        if (!b) continue;
        b->transform.localScale = {0, 0};
        engine::ObjRef button = b;
        engine::tweens::Scale(b->transform, 1.0f, fadeTime)
            .SetEase(engine::Ease::OutBounce)
            .SetUnscaled()
            .OnComplete([button] {
                // Added only at full size, and only if the button still exists and has none yet.
                // These tweens are not in moves_, so StopMoves leaves them running.
                if (button && !button->GetComponent<ButtonAnime>()) button->AddComponent<ButtonAnime>();
            });
    }
}

void BasePanel::StopMoves() {
    // The list also holds moves that have already ended, since it is emptied only here.
    for (auto& t : moves_) t.Kill();
    moves_.clear();
}

void BasePanel::ShowPanel() {
    NameNextArt();
    // The old moves must stop before the values below are set, or a slide-out still running would
    // go on changing them.
    StopMoves();
    hideCellBack = nullptr;
    gameObject().SetActive(true);
    if (panelCanvasGroup) panelCanvasGroup->alpha = 0;
    if (canvasGroup) canvasGroup->alpha = 0;
    if (panelCanvasGroup) moves_.push_back(engine::tweens::Fade(*panelCanvasGroup.get(), 1, kShowFade).SetUnscaled());
    if (canvasGroup) moves_.push_back(engine::tweens::Fade(*canvasGroup.get(), 1, kShowFade).SetUnscaled());
    if (!formTransForm) return;
    engine::Transform& form = formTransForm->transform();
    // A slide-out leaves the form down towards kHideY, so a panel shown again has to be put back
    // first.
    form.localPosition = {0, 0, 0};
    // The three steps run one after another and take 0.32 s, about as long as the fade.
    moves_.push_back(engine::tweens::NewSequence(engine())
                         .Append(engine::tweens::Scale(form, 1.5f, 0.1f).SetUnscaled())
                         .Append(engine::tweens::Scale(form, 0.8f, 0.12f).SetUnscaled())
                         .Append(engine::tweens::Scale(form, 1.0f, 0.1f).SetUnscaled())
                         .SetUnscaled());
}

void BasePanel::HidePanel(std::function<void()> cellBack) {
    StopMoves();
    // A second hide during a slide-out starts it afresh, and this callback replaces the earlier
    // one.
    hideCellBack = std::move(cellBack);
    if (canvasGroup) canvasGroup->alpha = 1;
    if (formTransForm) {
        engine::Transform& form = formTransForm->transform();
        form.localPosition = {0, 0, 0};
        // The slide-out starts from the settled pose even when it cuts a pop-in short at, say,
        // scale 1.5.
        form.localScale = {1, 1};
        moves_.push_back(
            engine::tweens::LocalMoveY(form, kHideY, kHideTime).SetEase(engine::Ease::OutQuint).SetUnscaled());
        // The form has shrunk to nothing at 0.3 s, before the drop and the fades end at 0.5 s.
        moves_.push_back(engine::tweens::Scale(form, 0.0f, 0.3f).SetUnscaled());
    }
    if (canvasGroup) moves_.push_back(engine::tweens::Fade(*canvasGroup.get(), 0, kHideTime).SetUnscaled());
    // The end of the fade ends the hide; a timer stands in for it on a panel without groups.
    engine::Tween done = panelCanvasGroup ? engine::tweens::Fade(*panelCanvasGroup.get(), 0, kHideTime)
                                          : engine::tweens::Delay(engine(), kHideTime);
    engine::ObjRef self(&gameObject());
    done.SetUnscaled().OnComplete([this, self] {
        if (!self) return;
        gameObject().SetActive(false);
        // Moved into a local before it runs, because the callback may destroy this panel and its
        // hideCellBack member. An empty callback is skipped.
        if (auto cb = std::move(hideCellBack)) cb();
    });
    moves_.push_back(done);
}
