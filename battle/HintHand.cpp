/*
 * Points a hand first at a plant card and then at a sun, until the player has used both. Battle
 * events set planted_ and collected_, MoveOn turns these into steps, and Update asks Target where
 * the hand belongs. Finishing saves a preference that makes Wanted return false from then on.
 */
#include "battle/HintHand.h"

#include <algorithm>
#include <cmath>

#include "battle/GameScene.h"
#include "battle/PlayerPointer.h"
#include "lane/Sun.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(HintHand)

namespace {
constexpr float kBob = 10;        // pixels the hand moves up and down
constexpr float kBobSpeed = 6;    // radians per second
}  // namespace

bool HintHand::Wanted(engine::Engine& engine) {
    if (BrawnManager::Instance(engine).tempLevelId != kHintLevel) return false;
    // Without a preference store the hint counts as not yet done.
    return !engine.prefs || engine.prefs->GetInt(kDoneKey, 0) != 1;
}

void HintHand::Show() {
    // Step and flags are reset before the object is activated, so events received once OnEnable
    // has subscribed meet a fresh start.
    step_ = Step::Card;
    planted_ = collected_ = false;
    gameObject().SetActive(true);
    engine::Log("hint: card");
}

void HintHand::OnEnable() { BattleEvents::Of(engine()).Subscribe(*this); }

void HintHand::OnDisable() { BattleEvents::Of(engine()).Unsubscribe(*this); }

void HintHand::OnPlanted(engine::Object&, int, int, int) {
    planted_ = true;
    MoveOn();
}

void HintHand::OnSunSpawned(engine::Object& sun, int, int, float, float) { suns_.emplace_back(&sun); }

void HintHand::OnSunCollected(engine::Object&, int) {
    collected_ = true;
    MoveOn();
}

// Two separate tests, not an else: a sun collected before planting is remembered, and the planting
// then leads through Sun to Done in one call.
void HintHand::MoveOn() {
    if (step_ == Step::Card && planted_) {
        step_ = Step::Sun;
        if (!collected_) engine::Log("hint: sun");
    }
    if (step_ == Step::Sun && collected_) {
        step_ = Step::Done;
        if (engine().prefs) {
            engine().prefs->SetInt(kDoneKey, 1);
            engine().prefs->Save();
        }
        engine::Log("hint: done");
        gameObject().SetActive(false);
    }
}

bool HintHand::Target(engine::Vec2& screen) {
    if (step_ == Step::Card) {
        GameScene* scene = GameScene::Instance(engine());
        engine::Object* card = scene && !scene->plantSeleted.empty() ? scene->plantSeleted[0].get() : nullptr;
        auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
        engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (!canvas || !PlayerPointer::ScreenCentre(*card, screen)) return false;
        // Under the card's lower edge, leaving its picture and price in sight.
        float bottom = rect->CanvasCorners()[0].y;
        for (engine::Vec2 c : rect->CanvasCorners()) bottom = std::min(bottom, c.y);
        engine::Vec2 at = canvas->ScreenToCanvas(screen);
        // The corners are in canvas units, so the point is lowered there and converted back, as
        // Target returns screen coordinates.
        screen = canvas->CanvasToScreen({at.x, bottom});
        return true;
    }
    if (step_ != Step::Sun) return false;
    // Must come before the loop, which dereferences each ref untested.
    std::erase_if(suns_, [](const engine::ObjRef& r) { return !r; });
    engine::Camera* camera = engine::Camera::Main(engine());
    for (auto& ref : suns_) {
        auto* sun = ref->GetComponent<Sun>();
        if (!camera || !sun || (sun->state != 1 && sun->state != 2)) continue;
        screen = camera->WorldToScreen(ref->transform.position());
        return true;
    }
    return false;
}

void HintHand::Update() {
    engine::RectTransform* h = hand.get();
    if (!h) return;
    engine::Vec2 screen;
    engine::Canvas* canvas = h->canvas();
    bool shown = canvas && Target(screen);
    h->gameObject().SetActive(shown);
    if (!shown) return;
    // The fingertip sits at the element's pivot; the hand bobs towards it.
    float bob = kBob * static_cast<float>(0.5 + 0.5 * std::sin(engine().unscaledTime() * kBobSpeed));
    engine::Vec2 at = canvas->ScreenToCanvas(screen);
    h->SetAnchoredPosition({at.x, at.y - bob});
}

void HintHand::Fields(engine::FieldVisitor& v) { v("hand", hand); }
