#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

class Engine;
class Canvas;
class Graphic;
class EventSystem;
class Object;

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
    void Raycast(Vec2 screen, std::vector<Graphic*>& out);

    // A graphic, a canvas group or a canvas came or went (enabled, disabled, activated, deactivated).
    void InterfaceChanged() { ++changes_; }
    // A number that moves whenever a hit test at an unchanged screen point may find something else: an
    // element came or went, one that takes hits moved, turned or changed size, a group's raycast flags, a
    // canvas's order or scaling, or the screen size changed. A pointer that has not moved and sees the
    // same number needs no new hit test.
    uint64_t HitRevision();

    // This element's rectangle or its place in the tree changed, or it became active: it and what lies
    // below it are laid out at the next Layout(), and hit tests look at rectangles again.
    void LayoutChanged(Object& element);
    // Lays out what changed since the last time (a canvas whose screen changed, as a whole).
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

    // What the last hit tests were made against, with what can change it without a word to the system.
    struct Watched {
        Graphic* graphic;
        bool raycastTarget;
        uint64_t plane;  // of a raycast target: its transform's plane revision and its rectangle
        Rect rect;
    };
    struct WatchedGroup {
        CanvasGroup* group;
        bool blocksRaycasts, ignoreParentGroups;
    };
    struct WatchedCanvas {
        Canvas* canvas;
        int sortingOrder;
        Vec2 referenceResolution;
        float matchWidthOrHeight;
    };
    struct HitScene {
        uint64_t changes = UINT64_MAX;
        uint64_t layoutChanges = UINT64_MAX;
        Vec2 screenSize;
        std::vector<Drawn> drawn;
        std::vector<Watched> graphics;
        std::vector<WatchedGroup> groups;
        std::vector<WatchedCanvas> canvases;
    };
    bool HitSceneHolds() const;
    void TakeHitScene();
    // Collects the drawn graphics below `o` (and, when asked, the enabled groups met on the way).
    static void Walk(Object& o, Canvas* canvas, CanvasGroup::State s, std::vector<Drawn>& out,
                     std::vector<WatchedGroup>* groups);
    uint64_t changes_ = 0;
    uint64_t layoutChanges_ = 0;
    uint64_t hitRevision_ = 0;
    std::vector<ObjRef> relayout_;  // since the last layout
    std::vector<Object*> relayoutNow_;  // scratch
    HitScene hit_;
};

}  // namespace engine
