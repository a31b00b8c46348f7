#include "services/BKMusic.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(BKMusic)

BKMusic* BKMusic::instance = nullptr;

void BKMusic::Awake() {
    if (instance && instance != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void BKMusic::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BKMusic::PlaySound(const std::string& res) { engine::Log("PlaySound " + res); }

void BKMusic::Play(const std::string& res) {
    if (instance) instance->PlaySound(res);
}
