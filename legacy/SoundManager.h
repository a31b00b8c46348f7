#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Refs.h"

namespace engine {
class AudioSource;
}

// The older flow's sound manager, kept across its scenes. It plays on the engine's one audio player:
// `BgMusic` is the player's music source and `SoundGame` its second source, so both flows' sounds go
// the same way and are heard by the same listeners. The stored switches "MUSIC_" and "SOUND_" mute
// the two sources the next time one of the operations runs.
class SoundManager : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(SoundManager)

    // Sound indices of `listSound` that the older screens play.
    static constexpr int kPress = 0;

    // The live manager of `engine`; null when none.
    static SoundManager* instance(engine::Engine& engine);
    // PlaySound on the live manager; nothing when there is none.
    static void Play(engine::Engine& engine, int type);

    engine::AudioSource* BgMusic = nullptr;
    std::vector<std::string> MusicList;  // resource paths; the first plays when the manager starts
    engine::AudioSource* SoundGame = nullptr;
    std::vector<std::string> listSound;
    engine::TemplateRef UI_Press;

    void UpdateMusic();
    void UpdatSound();
    void PlaySound(int type);
    void UI_Press_touch();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    bool sources();
};
