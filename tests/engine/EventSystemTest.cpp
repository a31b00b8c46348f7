/*
 * Drives the UI event system with simulated pointers and compares the order of the events that
 * objects receive. The components write each event to one shared log, while the fixture turns
 * canvas positions into screen positions and feeds them to the event system of a small scene. The
 * tests cover clicks, hover, drags with several pointers, colliders behind the interface, and
 * sliders. Some effects show as soon as the pointer call returns; others, such as an element
 * moving under a still pointer, need an engine step first.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiScene;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMouse = PointerEventData::kMouse;

// Every component here appends to it, so its order is the order of events across objects.
std::vector<std::string> gLog;

// Logs every pointer event it gets as "<object>.<event>".
class Clickable : public Component,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    ENGINE_COMPONENT_TYPE(EventTestClickable)
    void Note(const char* what) { gLog.push_back(gameObject().name + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// A card: logs its drag and keeps the world positions it was dragged through.
class Card : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ENGINE_COMPONENT_TYPE(EventTestCard)
    std::vector<Vec2> path;
    bool destroyOnDrag = false;
    void OnBeginDrag(PointerEventData& e) override {
        gLog.push_back(gameObject().name + ".begin");
        path.push_back(e.worldPosition);
    }
    void OnDrag(PointerEventData& e) override {
        gLog.push_back(gameObject().name + ".drag");
        path.push_back(e.worldPosition);
        if (destroyOnDrag) engine().Destroy(&gameObject());
    }
    void OnEndDrag(PointerEventData& e) override {
        gLog.push_back(gameObject().name + ".end");
        path.push_back(e.worldPosition);
    }
};

class DropZone : public Component, public IDropHandler {
public:
    ENGINE_COMPONENT_TYPE(EventTestDropZone)
    void OnDrop(PointerEventData& e) override {
        // Writes "?" when the event carries no dragged object, otherwise a line such as
        // "bin.drop:card".
        gLog.push_back(gameObject().name + ".drop:" + (e.pointerDrag ? e.pointerDrag->name : "?"));
    }
};

// A board object with a collider (a sun, a shield).
class WorldTouch : public Component {
public:
    ENGINE_COMPONENT_TYPE(EventTestWorldTouch)
    void Note(const char* what) { gLog.push_back(gameObject().name + "." + what); }
    void OnMouseEnter() override { Note("mouseEnter"); }
    void OnMouseExit() override { Note("mouseExit"); }
    void OnMouseOver() override { Note("mouseOver"); }
    void OnMouseDown() override { Note("mouseDown"); }
    void OnMouseUp() override { Note("mouseUp"); }
};

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is global and would otherwise carry lines from one test into the next, while the
        // scene is built anew for each test.
        gLog.clear();
        // A camera 100 screen pixels per world unit, centred on the screen.
        events().screenToWorld = [](Vec2 p) { return Vec2{(p.x - 640) / 100, (360 - p.y) / 100}; };
    }
    EventSystem& events() { return s.engine.ui().events(); }
    void Move(float x, float y, int id = kMouse) { events().PointerMove(id, UiScene::Screen(x, y)); }
    void Down(float x, float y, int id = kMouse) { events().PointerDown(id, UiScene::Screen(x, y)); }
    void Up(float x, float y, int id = kMouse) { events().PointerUp(id, UiScene::Screen(x, y)); }
    Object* WorldThing(const std::string& name, Vec2 at, float z = 0) {
        Object* o = s.engine.CreateObject(name);
        o->transform.localPosition = {at.x, at.y, z};
        o->AddComponent<BoxCollider2D>()->size = {1, 1};
        o->AddComponent<WorldTouch>();
        return o;
    }
    UiScene s;
};

using V = std::vector<std::string>;

TEST_F(Routing, ClickNeedsPressAndReleaseOverTheSameElement) {
    Object* btn = s.Add<Image, Clickable>("btn", {0, 0}, {200, 100});
    s.Add<Text>("label", {0, 0}, {100, 40}, btn);  // takes the hit, bubbles to the button
    Move(0, 0);
    Down(0, 0);
    Up(0, 0);
    EXPECT_EQ(gLog, (V{"btn.enter", "btn.down", "btn.up", "btn.click"}));
    gLog.clear();
    Down(0, 0);
    Move(300, 0);
    Up(300, 0);  // left the button: released, not clicked
    EXPECT_EQ(gLog, (V{"btn.down", "btn.exit", "btn.up"}));
    gLog.clear();
    // The pointer is already outside, so this press logs nothing; the release then only enters the
    // button, which gets no up or click for a press it never had.
    Down(300, 0);
    Up(0, 0);  // pressed elsewhere
    EXPECT_EQ(gLog, (V{"btn.enter"}));
}

TEST_F(Routing, ButtonListenersRespectInteractableAndGroups) {
    Object* panel = s.Add<CanvasGroup>("panel", {0, 0}, {400, 400});
    Object* o = s.Add<Image, Button>("ok", {0, 0}, {200, 100}, panel);
    auto* b = o->GetComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    auto click = [&] {
        Down(10, 10);
        Up(10, 10);
    };
    click();
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    click();
    EXPECT_EQ(clicks, 1);
    b->interactable = true;
    panel->GetComponent<CanvasGroup>()->interactable = false;
    click();
    EXPECT_EQ(clicks, 1);
    // The group's change is read from the tint after a step; the press, release and leave below
    // change the tint without one.
    s.engine.Step(kDt);
    EXPECT_EQ(o->GetComponent<Image>()->tint, b->disabledColor);
    panel->GetComponent<CanvasGroup>()->interactable = true;
    // Pressed and hovered: the pressed tint; after release and leaving: normal.
    Down(10, 10);
    EXPECT_EQ(o->GetComponent<Image>()->tint, b->pressedColor);
    Up(10, 10);
    EXPECT_EQ(clicks, 2);
    Move(300, 300);
    EXPECT_EQ(o->GetComponent<Image>()->tint, b->normalColor);
    // A listener that removes itself while firing runs once.
    uint64_t id = 0;
    // The listener captures id by reference because AddListener returns the value only after the
    // lambda is made; a copy would hold 0.
    id = b->onClick.AddListener([&] { b->onClick.RemoveListener(id); });
    click();
    click();
    // The counting listener is still there, so the two clicks take the count from 2 to 4 and leave
    // it the only listener.
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(b->onClick.size(), 1u);
}

TEST_F(Routing, EnterAndExitFollowTheHierarchyAndMovingElements) {
    Object* panel = s.Add<Image, Clickable>("panel", {0, 0}, {400, 400});
    Object* inner = s.Add<Image, Clickable>("inner", {100, 0}, {100, 100}, panel);
    // inner covers x from 50 to 150, so x = 100 hits it and x = -100 hits only the panel.
    Move(-100, 0);
    Move(100, 0);  // into a child: the panel is still under the pointer
    Move(-100, 0);
    Move(500, 0);
    EXPECT_EQ(gLog, (V{"panel.enter", "inner.enter", "inner.exit", "panel.exit"}));
    gLog.clear();
    // An element moving under a still pointer is entered at the next frame.
    Move(300, 300);
    // Both calls are needed: inner is centred on the panel, and the panel is centred on the
    // pointer, so both lie under (300, 300).
    inner->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({300, 300});
    s.engine.Step(kDt);
    EXPECT_EQ(gLog, (V{"inner.enter", "panel.enter"}));
    gLog.clear();
    inner->SetActive(false);
    s.engine.Step(kDt);
    events().PointerLeave(kMouse);
    // inner was switched off while hovered and hears no exit; the panel stays hovered until
    // PointerLeave, which needs no step.
    EXPECT_EQ(gLog, (V{"panel.exit"}));
    gLog.clear();
    // An element that grows under a still pointer because its parent did is entered at the next frame.
    Object* box = s.Add("box", {-300, -300}, {100, 100});
    Object* fill = s.Add<Image, Clickable>("fill", {0, 0}, {0, 0}, box);
    fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    Move(-380, -300);
    s.engine.Step(kDt);
    // The box reached from x = -350 to -250 and now reaches from -400 to -200, so the fill,
    // stretched over it by its anchors, covers the pointer at -380.
    box->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    s.engine.Step(kDt);
    EXPECT_EQ(gLog, (V{"fill.enter"}));
}

TEST_F(Routing, DragBeginsPastTheThresholdAndEndsWithADrop) {
    Object* card = s.Add<Image, Clickable, Card>("card", {-300, -300}, {100, 120});
    s.Add<Image, DropZone>("bin", {300, -300}, {100, 100});
    Down(-300, -300);
    Move(-295, -300);  // 5 px: not yet a drag
    Move(-280, -300);  // 20 px
    Move(0, 0);
    Move(300, -300);
    Up(300, -300);
    // The card stays where it is, so the pointer leaves it mid-drag. On release the order is up,
    // drop, end, and a press that became a drag gives no click.
    EXPECT_EQ(gLog, (V{"card.enter", "card.down", "card.begin", "card.drag", "card.exit", "card.drag", "card.drag",
                       "card.up", "bin.drop:card", "card.end"}));
    auto& path = card->GetComponent<Card>()->path;
    // One begin, three drags and one end. The begin position is where the pointer was when the
    // drag started, (-280, -300) or world (-2.8, -3), not where the press was.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0], (Vec2{-2.8f, -3}));
    EXPECT_EQ(path[2], (Vec2{0, 0}));
    EXPECT_EQ(path[4], (Vec2{3, -3}));
    // A short wiggle stays a click.
    gLog.clear();
    Down(-300, -300);
    Move(-297, -298);
    Up(-297, -298);
    EXPECT_EQ(gLog.back(), "card.click");
}

TEST_F(Routing, TwoFingersDragTwoCardsAtOnce) {
    Object* a = s.Add<Image, Card>("a", {-300, -300}, {100, 120});
    Object* b = s.Add<Image, Card>("b", {-100, -300}, {100, 120});
    // Pointers 0 and 1 each keep their own press and drag, so b can end while a goes on.
    Down(-300, -300, 0);
    Down(-100, -300, 1);
    Move(-300, 0, 0);
    Move(-100, 100, 1);
    Up(-100, 100, 1);
    Move(-300, 50, 0);
    Up(-300, 50, 0);
    EXPECT_EQ(gLog, (V{"a.begin", "a.drag", "b.begin", "b.drag", "b.end", "a.drag", "a.end"}));
    EXPECT_EQ(a->GetComponent<Card>()->path.back(), (Vec2{-3, 0.5f}));
    EXPECT_EQ(b->GetComponent<Card>()->path.back(), (Vec2{-1, 1}));
}

TEST_F(Routing, DraggedObjectDestroyedMidDrag) {
    Object* card = s.Add<Image, Card>("card", {0, 0}, {100, 100});
    card->GetComponent<Card>()->destroyOnDrag = true;
    Down(0, 0);
    Move(0, 50);
    s.engine.Step(kDt);  // the card is gone
    Move(0, 100);
    Up(0, 100);
    // The pointer is still down after the step, but the later move and release reach no card:
    // neither a second drag nor an end is logged.
    EXPECT_EQ(gLog, (V{"card.begin", "card.drag"}));
}

TEST_F(Routing, WorldCollidersWhenNoInterfaceIsHit) {
    WorldThing("sun", {1, 1});
    WorldThing("plant", {1.3f, 1}, 1);  // overlaps the sun, further from the camera
    s.Add<Image>("hud", {0, 300}, {1280, 120});
    // Both colliders contain this point, the sun spanning 0.5 to 1.5 and the plant 0.8 to 1.8 in
    // x; the nearer one gets the events.
    Move(100, 100);  // world (1, 1)
    Down(100, 100);
    Move(0, 0);
    Up(0, 0);  // released away from it: still told
    EXPECT_EQ(gLog, (V{"sun.mouseEnter", "sun.mouseDown", "sun.mouseExit", "sun.mouseUp"}));
    EXPECT_FALSE(events().IsPointerOverInterface());
    gLog.clear();
    WorldThing("high", {0, 3});  // under the HUD
    // The hud covers y from 240 to 360 and has no handlers, yet it keeps the pointer from the
    // collider behind it at world (0, 3).
    Move(0, 300);
    Down(0, 300);
    Up(0, 300);
    EXPECT_TRUE(gLog.empty());
    EXPECT_TRUE(events().IsPointerOverInterface());
    // A sun drifting under a still pointer is entered at the next frame; the layer mask filters.
    Object* late = WorldThing("late", {-3, -3});
    Move(-300, -300);
    EXPECT_EQ(gLog, (V{"late.mouseEnter"}));
    // Then it hears the pointer at the start of every frame it stays under it.
    s.engine.Step(kDt);
    s.engine.Step(kDt);
    EXPECT_EQ(gLog, (V{"late.mouseEnter", "late.mouseOver", "late.mouseOver"}));
    gLog.clear();
    // The collider has not moved; the change of layer alone takes it out of the pointer's reach at
    // the next frame.
    late->layer = 2;  // "Ignore Raycast"
    s.engine.Step(kDt);
    EXPECT_EQ(gLog, (V{"late.mouseExit"}));
}

TEST_F(Routing, SliderFollowsPressAndDrag) {
    Object* o = s.Add<Image, Slider>("volume", {0, 0}, {400, 40});
    Object* fill = s.Add<Image>("fill", {0, 0}, {0, 0}, o);
    auto* frt = fill->GetComponent<RectTransform>();
    frt->SetAnchors({0, 0}, {0, 1});
    auto* slider = o->GetComponent<Slider>();
    slider->fillRect = CompRef<RectTransform>(frt);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // The slider spans x from -200 to 200, so a press at -100 gives (-100 + 200) / 400 = 0.25, and
    // 100 gives 0.75.
    Down(-100, 0);  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(frt->anchorMax().x, 0.25f);
    Move(100, 5);
    Move(500, 5);  // past the end: clamped
    Up(500, 5);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_NEAR(frt->size().x, 400, 1e-3f);
    slider->interactable = false;
    // A slider that still took input would drop to 0 here.
    Down(-200, 0);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Moves the value off 1 without a logged change, so that SetValue(7), clamped to 1, is a real
    // change and adds the fourth entry.
    slider->SetValueWithoutNotify(0.5f);
    slider->SetValue(7);
    EXPECT_EQ(changes.back(), 1.0f);
    EXPECT_EQ(changes.size(), 4u);
}

}  // namespace
