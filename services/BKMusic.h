#pragma once
#include <string>

#include "engine/Component.h"

// The audio player: one instance kept across scene loads, reached through `instance`. This first
// version plays nothing and logs each sound it is asked for; sources and volumes come with the mixer.
class BKMusic : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BKMusic)
    static BKMusic* instance;

    void PlaySound(const std::string& res);
    // Plays through the live instance; nothing when there is none (a scene started on its own).
    static void Play(const std::string& res);

    void Awake() override;
    void OnDestroy() override;
};
