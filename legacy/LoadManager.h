#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// The older flow's loading screen: the bar fills a tenth every half second, and two seconds after its
// eleventh step the home scene "Menu" loads (7.5 s in all).
class LoadManager : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(LoadManager)
    static constexpr const char* kSceneName = "Loading";
    static constexpr int kSteps = 11;
    static constexpr double kStep = 0.5;
    static constexpr float kGrowth = 0.1f;
    static constexpr double kLastWait = 2;

    static LoadManager* instance(engine::Engine& engine);

    engine::ObjRef Bar;  // carries the filled image
    float time = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine LoadIE();
};
