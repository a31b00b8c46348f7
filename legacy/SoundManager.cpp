/*
 * Plays the older screens' music and sounds through the two sources of BKMusic, muted by the
 * stored switches. Screens call the static Play, which reaches the one live manager in the engine
 * context; Awake claims that slot and a later duplicate destroys itself. Each operation on the
 * sources first calls sources(), which fetches both pointers from the player again, so BgMusic and
 * SoundGame are not relied on from an earlier call.
 */
#include "legacy/SoundManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "legacy/OlderProfile.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(SoundManager)

namespace {
// A name of its own: under clang two unnamed-namespace types of one name share an engine context slot.
struct LiveSoundManager {
    SoundManager* manager = nullptr;
};
// The touch effect sits in front of the world.
constexpr float kTouchZ = -2;
}  // namespace

SoundManager* SoundManager::instance(engine::Engine& engine) { return engine.Context<LiveSoundManager>().manager; }

void SoundManager::Play(engine::Engine& engine, int type) {
    if (SoundManager* live = instance(engine)) live->PlaySound(type);
}

void SoundManager::Fields(engine::FieldVisitor& v) {
    v("MusicList", MusicList)("listSound", listSound)("UI_Press", UI_Press);
}

void SoundManager::Awake() {
    SoundManager*& live = engine().Context<LiveSoundManager>().manager;
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void SoundManager::Start() {
    // A true sources() also means that the player exists, which the next lines rely on.
    if (instance(engine()) != this || !sources()) return;
    BKMusic* player = BKMusic::instance(engine());
    // Music that is already playing goes on and is not restarted.
    if (!MusicList.empty() && !BgMusic->isPlaying()) player->PlayMusic(MusicList.front());
    UpdateMusic();
    UpdatSound();
}

void SoundManager::OnDestroy() {
    SoundManager*& live = engine().Context<LiveSoundManager>().manager;
    if (live == this) live = nullptr;
}

bool SoundManager::sources() {
    BKMusic* player = BKMusic::instance(engine());
    BgMusic = player ? player->_bgmSource : nullptr;
    SoundGame = player ? player->_btnSource : nullptr;
    return BgMusic && SoundGame;
}

void SoundManager::UpdateMusic() {
    if (sources()) BgMusic->SetMute(!OlderProfile::MusicOn(engine()));
}

void SoundManager::UpdatSound() {
    if (sources()) SoundGame->SetMute(!OlderProfile::SoundOn(engine()));
}

void SoundManager::PlaySound(int type) {
    // This also refreshes SoundGame for the test below. A non-null SoundGame came from a player,
    // so the call at the end has one.
    UpdatSound();
    if (!SoundGame) return;
    if (type < 0 || type >= static_cast<int>(listSound.size())) {
        engine::LogWarning("SoundManager: no sound " + std::to_string(type));
        return;
    }
    BKMusic::instance(engine())->PlayOnSecondSource(listSound[static_cast<size_t>(type)]);
}

void SoundManager::UI_Press_touch() {
    if (UI_Press.empty()) return;
    const engine::PointerEventData* e = engine().ui().events().pointer(engine::PointerEventData::kMouse);
    // Without a mouse pointer the effect appears at x 0, y 0.
    engine::Vec3 at{e ? e->worldPosition.x : 0, e ? e->worldPosition.y : 0, kTouchZ};
    engine().Instantiate(UI_Press, at);
}
