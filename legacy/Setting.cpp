/*
 * Runs the two audio switches of the older settings dialog. Start loads the stored values, draws
 * them and connects the buttons; a click flips its switch, stores it, plays the figure's shot and
 * redraws the icon. A routine per figure returns it to its idle animation when the shot ends. The
 * helpers find the parts by child position, so the order of children under Musics and Sounds
 * matters.
 */
#include "legacy/Setting.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/DialogFlag.h"
#include "legacy/OlderProfile.h"
#include "legacy/SoundManager.h"
#include "panelkit/LanguageState.h"

ENGINE_REGISTER_COMPONENT(Setting)

namespace {

// Gives null for a null parent or too few children, which lets the lookups below be chained
// without checks.
engine::Object* Child(engine::Object* o, size_t i) {
    if (!o || o->transform.children().size() <= i) return nullptr;
    return &o->transform.children()[i]->object();
}

engine::SkeletonAnimation* Figure(engine::Object* o) {
    engine::Object* c = Child(o, 0);
    return c ? c->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// The icon must be the third child; the animated figure is the first.
engine::Image* Icon(engine::Object* o) {
    engine::Object* c = Child(o, 2);
    return c ? c->GetComponent<engine::Image>() : nullptr;
}

void SetIcon(engine::Object* o, const std::vector<engine::SpriteRef>& icons, bool on) {
    engine::Image* icon = Icon(o);
    // Each icon list holds the "on" sprite at 0 and the "off" sprite at 1. A shorter list leaves
    // the picture unchanged.
    size_t i = on ? 0 : 1;
    if (icon && i < icons.size()) icon->sprite = icons[i];
}

}  // namespace

void Setting::Fields(engine::FieldVisitor& v) {
    v("Musics", Musics)("Sounds", Sounds)("iconMusic", iconMusic)("iconSound", iconSound)("musicOn", musicOn)(
        "soundOn", soundOn)("musicShotTime", musicShotTime)("soundShotTime", soundShotTime)("musicBtn", musicBtn)(
        "soundBtn", soundBtn)("okBtn", okBtn);
}

void Setting::Start() {
    musicOn = OlderProfile::MusicOn(engine());
    soundOn = OlderProfile::SoundOn(engine());
    // The shot's length is measured once here and used as the wait after each click; with no
    // figure the field keeps its value.
    if (auto* figure = Figure(Musics.get())) musicShotTime = figure->Duration("shoot");
    if (auto* figure = Figure(Sounds.get())) soundShotTime = figure->Duration("shoot");
    // The icons show the stored switches from the start; the press turns them.
    SetIcon(Musics.get(), iconMusic, musicOn);
    SetIcon(Sounds.get(), iconSound, soundOn);
    SoundLabel();
    engine::Engine* e = &engine();
    if (musicBtn) musicBtn->onClick.AddListener([this, e] {
        SoundManager::Play(*e, SoundManager::kPress);
        MusicClick();
    });
    if (soundBtn) soundBtn->onClick.AddListener([this, e] {
        SoundManager::Play(*e, SoundManager::kPress);
        SoundClick();
    });
    if (okBtn) okBtn->onClick.AddListener([this, e] {
        SoundManager::Play(*e, SoundManager::kPress);
        OkClick();
    });
}

engine::Routine Setting::AfterShot(engine::Object* figure, float seconds, const char* animation) {
    // The figure may be destroyed during the wait, so it is held by reference and looked up again
    // afterwards.
    engine::ObjRef keep(figure);
    co_await engine::Wait(seconds);
    if (auto* skeleton = Figure(keep.get())) skeleton->SetAnimation(0, animation, true);
}

void Setting::MusicClick() {
    musicOn = !musicOn;
    OlderProfile::SetMusic(engine(), musicOn);
    if (auto* figure = Figure(Musics.get())) {
        figure->SetAnimation(0, "shoot", false);
        // A quick second click restarts the shot, so the earlier wait is dropped; otherwise it
        // would cut the new shot short with the idle animation.
        StopRoutine(musicShot_);
        musicShot_ = StartRoutine(AfterShot(Musics.get(), musicShotTime, "stand"));
    }
    SetIcon(Musics.get(), iconMusic, musicOn);
}

void Setting::SoundClick() {
    soundOn = !soundOn;
    OlderProfile::SetSound(engine(), soundOn);
    // The stored value decides what is shown. Without a settings store the read gives the default,
    // on.
    soundOn = OlderProfile::SoundOn(engine());
    if (auto* figure = Figure(Sounds.get())) {
        figure->SetAnimation(0, "shoot", false);
        StopRoutine(soundShot_);
        // This figure idles in "animation", where the music figure uses "stand".
        soundShot_ = StartRoutine(AfterShot(Sounds.get(), soundShotTime, "animation"));
    }
    SetIcon(Sounds.get(), iconSound, soundOn);
    SoundLabel();
}

// The label sits under the icon, so the path is Sounds, child 2, then child 0. If a step is
// missing, no text is written.
void Setting::SoundLabel() {
    engine::Image* icon = Icon(Sounds.get());
    engine::Object* label = icon ? Child(&icon->gameObject(), 0) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->text = soundOn ? PickText(engine(), "开", "On") : PickText(engine(), "关", "Off");
}

void Setting::OkClick() { DialogFlag::Show(&gameObject(), false); }
