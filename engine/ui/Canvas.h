#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Object;
class RectTransform;
class Transform;
struct Rect;

// The root of an interface drawn over the world. Its units are reference pixels: the canvas keeps the
// reference resolution's proportions of the screen, scaled to it (matchWidthOrHeight 0 follows the
// width, 1 the height, between the two blends them). Canvas-local space has its origin at the centre,
// y up. Canvases draw in sortingOrder, then in the order they were enabled.
class Canvas : public Component {
public:
    ENGINE_COMPONENT_TYPE(Canvas)

    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Canvas size in canvas units.
    Vec2 size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    RectTransform* rectTransform() const;
    // Lays out the canvas rectangle and every element below it.
    void Layout();
    // Gives the canvas rectangle the screen's size, centred (which tells the interface when that changes it).
    void FitScreen();
    // Lays out the element in its parent's rectangle as it stands, and every active element below it.
    static void LayOutFrom(Object& element);

private:
    // Lays out the active elements below `t`, whose rectangle is `rect` (null: it has none).
    static void LayOut(Transform& t, const Rect* rect);
};

}  // namespace engine
