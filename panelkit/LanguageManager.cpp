/*
 * Keeps one manager alive per engine and has it refresh the language components after scene loads.
 * Awake claims the role through the shared isLoad flag, sets the language and connects to the load
 * signal; OnDestroy gives the role up so that a later manager can claim it.
 */
#include "panelkit/LanguageManager.h"

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "panelkit/LanguageImageComponent.h"
#include "panelkit/LanguageState.h"
#include "panelkit/LanguageTextComponent.h"

ENGINE_REGISTER_COMPONENT(LanguageManager)

namespace {

// The live manager of an engine, and its link to the engine's scene loads (made once).
struct LiveManager {
    LanguageManager* manager = nullptr;
    engine::Connection loads;
};

}  // namespace

void LanguageManager::Fields(engine::FieldVisitor& v) { v("initLanguage", initLanguage); }

void LanguageManager::Awake() {
    LanguageState& state = LanguageState::Of(engine());
    if (state.isLoad) {
        engine().Destroy(&gameObject());
        return;
    }
    state.isLoad = true;
    live_ = true;
    engine().DontDestroyOnLoad(&gameObject());
    state.mLanguage = engine().locale && engine().locale->IsChinese() ? engine::Language::Chinese
                                                                       : engine::Language::English;
    LiveManager& live = engine().Context<LiveManager>();
    live.manager = this;
    // The connection is made once and outlives any single manager. It therefore captures the
    // engine, not this, and looks up the current manager at each load.
    if (!live.loads.connected()) {
        engine::Engine* e = &engine();
        live.loads = e->sceneLoaded.Connect([e](const std::string&) {
            if (LanguageManager* m = e->Context<LiveManager>().manager) m->ChangLanguge();
        });
    }
}

void LanguageManager::OnDestroy() {
    // A duplicate that destroyed itself in Awake never set live_, so its end must not clear the
    // flag of the manager still running.
    if (!live_) return;
    LanguageState::Of(engine()).isLoad = false;
    LiveManager& live = engine().Context<LiveManager>();
    if (live.manager == this) live.manager = nullptr;
}

void LanguageManager::ChangLanguge() {
    engine::Language language = LanguageState::Of(engine()).mLanguage;
    engine::Log(std::string("language: ") + (language == engine::Language::Chinese ? "Chinese" : "English"));
    // Components are gathered first and applied afterwards, so no Apply runs while the engine's
    // object list is being walked.
    std::vector<LanguageTextComponent*> texts;
    std::vector<LanguageImageComponent*> images;
    for (auto& o : engine().objects()) {
        if (o->IsDestroyed()) continue;
        o->GetComponents(texts);
        o->GetComponents(images);
    }
    for (auto* t : texts) t->Apply();
    for (auto* i : images) i->Apply();
}
