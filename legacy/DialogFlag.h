#pragma once

namespace engine {
class Object;
}

// The older screens come and go by the flag "show" of their animation controller: true slides one
// in, false slides it out. An object without a controller is left as it is.
class DialogFlag {
  public:
    static constexpr const char* kShow = "show";
    static void Show(engine::Object* dialog, bool shown);
};
