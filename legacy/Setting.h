#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"

namespace engine {
class Button;
}

// The older flow's settings dialog: a music and a sound switch, each with a figure that plays "shoot"
// when it is pressed and an icon showing the switch. Each figure's child 0 carries its skeleton, child
// 2 its icon image, whose child 0 is a label.
class Setting : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(Setting)

    engine::ObjRef Musics, Sounds;
    std::vector<engine::SpriteRef> iconMusic, iconSound;  // on, off
    bool musicOn = true;
    bool soundOn = true;
    float musicShotTime = 0;
    float soundShotTime = 0;
    engine::CompRef<engine::Button> musicBtn, soundBtn, okBtn;

    void MusicClick();
    void SoundClick();
    void OkClick();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void SoundLabel();
    engine::Routine AfterShot(engine::Object* figure, float seconds, const char* animation);
    engine::RoutineHandle musicShot_, soundShot_;
};
