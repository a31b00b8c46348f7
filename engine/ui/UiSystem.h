#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

class Engine;
class Canvas;
class Graphic;
class EventSystem;

// The interface side of one engine: the canvases, the screen they cover, the text measurer, layout,
// hit tests and pointer routing. The platform sets the screen size and the measurer; headless runs keep
// the reference size and fixed-advance text.
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The view's logical size in pixels.
    Vec2 screenSize{1280, 720};

    TextMeasurer& measurer() { return measurer_ ? *measurer_ : fixed_; }
    // Null restores the fixed-advance measurer. Texts lay out again.
    void SetMeasurer(TextMeasurer* measurer);
    uint64_t measurerGeneration() const { return generation_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Enabled root canvases (not nested in another canvas), bottom first.
    std::vector<Canvas*> Canvases() const;

    struct Drawn {
        Graphic* graphic;
        Canvas* canvas;
        CanvasGroup::State group;
    };
    // Enabled graphics of active objects in drawing order: canvases bottom first, then each canvas's
    // hierarchy depth first, parents before children, siblings in order.
    void Collect(std::vector<Drawn>& out) const;
    // Graphics under the screen point that take raycasts (raycastTarget, not behind a group that stops
    // raycasts), top-most first.
    void Raycast(Vec2 screen, std::vector<Graphic*>& out) const;

    void Layout();
    // Start of a frame: layout, then hover for pointers that did not move.
    void BeginFrame();

    EventSystem& events() { return *events_; }
    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    std::vector<Canvas*> canvases_;
    FixedAdvanceMeasurer fixed_;
    TextMeasurer* measurer_ = nullptr;
    uint64_t generation_ = 0;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
