#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Refs.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The channel service's alert on a desktop: a line at the bottom of the screen, over every panel,
// that fades in, stays a couple of seconds and fades out. It takes no pointer. A new alert replaces
// the one showing and starts its time again.
class Toast : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Toast)
    static constexpr const char* kTemplate = "UI/Toast";
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kStay = 2.0f;
    static constexpr float kFadeOut = 0.6f;
    // The box's side margins around the text, and the widest it grows, in canvas units.
    static constexpr float kMargin = 32;
    static constexpr float kMaxWidth = 1120;

    engine::CompRef<engine::RectTransform> box;
    engine::CompRef<engine::CanvasGroup> boxGroup;
    engine::CompRef<engine::Text> message;

    // Shows `text` on the engine's toast, made from its template (kept across scenes) at first use;
    // null, with a log line, when the template cannot be made.
    static Toast* Show(engine::Engine& engine, const std::string& text);
    void Show(const std::string& text);

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Sequence fade_;
};
