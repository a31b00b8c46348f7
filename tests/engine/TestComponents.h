/*
 * Lifecycle calls on a component add "label.Event" lines to one process-wide list, so a test can
 * compare their order across objects and even across engines. Nothing here empties that list, so a
 * test that checks it whole has to clear it first.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"

// Small components that record what the engine did to them, shared by the engine tests.
namespace enginetest {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class Recorder : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Recorder)
    std::string label = "r";
    int value = 0;
    engine::ObjRef target;
    void Fields(engine::FieldVisitor& v) override { v("label", label)("value", value)("target", target); }
    void Awake() override { Trace().push_back(label + ".Awake"); }
    void OnEnable() override { Trace().push_back(label + ".OnEnable"); }
    void Start() override { Trace().push_back(label + ".Start"); }
    // Counted instead of traced, so stepping frames leaves the lifecycle order readable.
    void Update() override { ++updates; }
    void OnDisable() override { Trace().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(label + ".OnDestroy"); }
    void OnMessage(std::string_view m, int arg) override {
        if (m == "SetValue") value = arg;
    }
    int updates = 0;
};

}  // namespace enginetest
