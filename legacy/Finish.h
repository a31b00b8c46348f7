#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// The older flow's closing scene: two seconds of farewell, then the game ends.
class Finish : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(Finish)
    static constexpr double kWait = 2;
    void Start() override;

  private:
    engine::Routine QuitIE();
};
