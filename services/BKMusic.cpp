#include "services/BKMusic.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(BKMusic)

namespace {
struct LivePlayer {
    BKMusic* player = nullptr;
    engine::Signal<std::string_view> played;
};
}  // namespace

BKMusic* BKMusic::instance(engine::Engine& engine) { return engine.Context<LivePlayer>().player; }

void BKMusic::Awake() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void BKMusic::OnDestroy() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    if (live == this) live = nullptr;
}

engine::Signal<std::string_view>& BKMusic::Played(engine::Engine& engine) { return engine.Context<LivePlayer>().played; }

void BKMusic::PlaySound(const std::string& res) {
    engine::Log("PlaySound " + res);
    engine().Context<LivePlayer>().played.Emit(res);
}

void BKMusic::Play(engine::Engine& engine, const std::string& res) {
    if (BKMusic* live = instance(engine)) live->PlaySound(res);
}
