/*
 * Drives plant cards through pointer input and follows each drag from the press to the planted
 * cell or the flight back to the card. The fixture builds cards by hand and lists them in the
 * scene, where a press finds them by slot. A press creates the figure and a move carries it, but
 * the cell under it becomes known only when a frame reports the contact, so the tests step before
 * they read the target or let go. The last test skips the pointer and feeds enter and leave calls
 * straight to the figure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleScene.h"
#include "battle/CardReturn.h"
#include "battle/GamePlantItem.h"
#include "battle/ItemDrag.h"
#include "battle/PlayerPointer.h"
#include "lane/Cell.h"
#include "engine/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "plants/CannonSoul.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "plants/BasePlant.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Level 3 (lanes 1 to 3 open) with plant cards on a canvas of their own, as the HUD holds them. The price
// panel's "add" grows it, its "remove" turns it, so a test can tell which one fired.
struct PlantCards : testing::Test {
    BattleScene b;
    GameScene* scene = nullptr;
    std::unique_ptr<PlayerPointer> pointer;
    engine::Object* canvas = nullptr;

    void SetUp() override {
        scene = &b.Load(3);
        pointer = std::make_unique<PlayerPointer>(*b.engine);
        canvas = b.engine->CreateObject("Cards");
        canvas->AddComponent<engine::Canvas>();
        // Dropping the scene's own slots makes the test cards count from slot 0.
        scene->plantSeleted.clear();
    }
    const DataPlants::Plant& Record(int i) const { return scene->dataPlants->plants[static_cast<size_t>(i)]; }

    GamePlantItem* Card(const DataPlants::Plant& record) {
        // The next free index serves as slot number, name and position, so slot 2 is Card2 at x
        // -360. It matches the index the card gets when it is added to the list below.
        int slot = static_cast<int>(scene->plantSeleted.size());
        engine::Object* card = Element("Card" + std::to_string(slot), canvas, {-560.0f + 100 * slot, 290});
        card->AddComponent<engine::Image>();
        engine::Object* icon = Element("icon", card, {0, 10});
        engine::Object* panel = Element("PricePanel", card, {0, -40});
        auto* anim = panel->AddComponent<engine::Animator>();
        anim->motions.resize(2);
        anim->motions[0].trigger = "add";
        anim->motions[0].scaleTo = true;
        anim->motions[0].scale = {2, 2};
        anim->motions[1].trigger = "remove";
        anim->motions[1].rotateTo = true;
        anim->motions[1].rotation = 30;
        // Half a frame long, so that one Step finishes the motion and the tests can compare the
        // final scale or angle exactly.
        for (auto& m : anim->motions) m.duration = kDt / 2;
        engine::Object* price = Element("price", panel, {0, 0});
        auto* item = card->AddComponent<GamePlantItem>();
        item->icon = icon->AddComponent<engine::Image>();
        item->price = price->AddComponent<engine::Text>();
        item->PlantData(record);
        scene->plantSeleted.emplace_back(card);
        return item;
    }
    engine::Object* Element(const std::string& name, engine::Object* parent, engine::Vec2 at) {
        engine::Object* o = b.engine->CreateObject(name, parent);
        o->AddComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        return o;
    }
    engine::Vec2 CellAt(int row, int col) const { return scene->CellAt(row, col)->transform.position().xy(); }
    bool HasPlant(int row, int col) const { return scene->CellAt(row, col)->GetComponent<Cell>()->hasPlant; }
    int Plants() const {
        int n = 0;
        for (auto& o : b.engine->objects())
            if (!o->IsDestroyed() && o->GetComponent<BasePlant>() && !o->GetComponent<CannonSoul>()) ++n;  // lane cannons are scenery
        return n;
    }
    // The price text is a child of the animated panel, so its parent is the transform that the two
    // motions change.
    engine::Transform& PricePanel(GamePlantItem* card) { return *card->price->transform().parent(); }
    void Step() { b.engine->Step(kDt); }
    int Returning() const {
        int n = 0;
        for (auto& o : b.engine->objects())
            if (!o->IsDestroyed() && o->GetComponent<CardReturn>()) ++n;
        return n;
    }
    // Presses card `slot`, carries it to `to`, lets a frame pass there and lets go.
    void DragAndDrop(int slot, engine::Vec2 to) {
        // An ASSERT in a helper ends only the helper, not the test that called it. The test goes
        // on to its own checks.
        ASSERT_TRUE(pointer->PressCard(slot));
        pointer->DragTo(to);
        // The contact with the cell is found in this frame. Letting go before it would leave the
        // figure without a target.
        Step();
        pointer->Up(to);
        Step();
    }
};

TEST_F(PlantCards, TheFigureFollowsThePointerTheGhostShowsTheCellAndLettingGoPlantsAndPays) {
    GamePlantItem* card = Card(Record(1));  // price 100
    Card(Record(3));
    Step();
    // The counter starts at 300 and covers the price of 100, so the icon keeps its full colour.
    EXPECT_EQ(card->icon->color, (engine::Color{1, 1, 1, 1}));
    ASSERT_TRUE(pointer->PressCard(0));
    pointer->DragTo(CellAt(2, 3));
    engine::Object* figure = card->obj.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_NEAR(figure->transform.position().x, CellAt(2, 3).x, 1e-4);
    EXPECT_FLOAT_EQ(figure->transform.position().z, GamePlantItem::kDragZ);
    EXPECT_EQ(figure->GetComponentInChildren<engine::SkeletonAnimation>()->meshRenderer()->sortingOrder, 90);
    auto* drag = figure->GetComponent<ItemDrag>();
    // Kept as an engine reference, not a raw pointer, because it is tested again after the figure
    // is gone, when it must read as empty.
    engine::ObjRef ghost = drag->tempInCell;
    ASSERT_TRUE(ghost);
    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_FALSE(drag->Placeable());  // just taken up over the card: no cell yet
    // The figure moved with the pointer at once, but its cell and the ghost wait for the trigger
    // contact of this frame.
    Step();
    EXPECT_EQ(drag->CellTarget(), scene->CellAt(2, 3));
    EXPECT_TRUE(drag->Placeable());
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_NEAR(ghost->transform.position().y, CellAt(2, 3).y, 1e-4);
    EXPECT_FLOAT_EQ(PricePanel(card).localScale.x, 2);  // "add"
    // Carried on to the next cell: the ghost follows.
    pointer->DragTo(CellAt(3, 4));
    Step();
    EXPECT_EQ(drag->CellTarget(), scene->CellAt(3, 4));
    pointer->Up(CellAt(3, 4));
    Step();
    EXPECT_TRUE(HasPlant(3, 4));
    // The drag passed over this cell and it was a valid target for a while. Only the cell under
    // the figure at the release is planted.
    EXPECT_FALSE(HasPlant(2, 3));
    EXPECT_EQ(scene->sunNumber, 200);
    EXPECT_EQ(card->obj.get(), nullptr);
    EXPECT_FALSE(ghost);
    // No cooldown: the card plants again at once while the counter pays.
    DragAndDrop(0, CellAt(1, 2));
    EXPECT_TRUE(HasPlant(1, 2));
    // Two plants at 100 each have taken the counter from 300 to 100.
    EXPECT_EQ(scene->sunNumber, 100);
}

// The card checks each figure it makes against the record's statement, the one validate reads.
TEST_F(PlantCards, AFigureLackingWhatTheCardNeedsIsToldOncePerDrag) {
    DataPlants::Plant record = Record(1);
    record.plant = engine::TemplateRef("Prefabs/Sun");
    Card(record);
    // Far above the price, so the drag cannot be refused for lack of sun and the missing component
    // is the only obstacle.
    scene->sunNumber = 1000;
    DragAndDrop(0, CellAt(2, 3));
    const std::string told = "Card0: field \"plant\": template \"Prefabs/Sun\" lacks ItemDrag on its root";
    int lines = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the log lines that begin with the message. The bool adds 1 or 0.
    for (const std::string& l : b.logs) lines += l.rfind(told, 0) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(HasPlant(2, 3));
}

TEST_F(PlantCards, WhatPlacesNothingPaysNothing) {
    DataPlants::Plant beyond = Record(1);
    // Ids run from 0 to size - 1, so the size itself is the first id outside the catalogue.
    beyond.id = static_cast<int>(scene->dataPlants->plants.size());
    struct Case {
        const char* what;
        DataPlants::Plant record;
        int sun;
        engine::Vec2 to;
        bool figure;     // a figure is carried
        bool placeable;  // its own colours (a free cell under it), not red
    };
    // The first row is refused at the press, so no figure appears. The middle three carry a figure
    // that never gets a free cell. The last has a free cell under it and keeps its own colours,
    // because the drag does not judge the record; the refusal comes when it is let go.
    const Case cases[] = {
        {"a counter below the price", Record(1), 99, CellAt(2, 2), false, false},
        {"let go off the board", Record(1), 300, {0.5f, 1.9f}, true, false},
        {"let go over a closed lane", Record(1), 300, CellAt(0, 2), true, false},
        {"let go over a taken cell", Record(1), 300, CellAt(2, 0), true, false},
        {"a card beyond the catalogue", beyond, 300, CellAt(2, 2), true, true},
    };
    // Slot 0 is used up to occupy cell (2, 0) for the taken-cell row. Each case then adds a card
    // of its own, which is always the last slot.
    Card(Record(3));
    DragAndDrop(0, CellAt(2, 0));  // takes (2, 0)
    ASSERT_TRUE(HasPlant(2, 0));
    for (const Case& c : cases) {
        GamePlantItem* card = Card(c.record);
        int slot = static_cast<int>(scene->plantSeleted.size()) - 1;
        scene->sunNumber = c.sun;
        Step();
        // Both sides are conditions and must agree: with 99 sun against a price of 100 the icon is
        // darkened, with 300 it is not. The Step above lets the card see the new counter first.
        EXPECT_EQ(card->icon->color.r < 1, c.sun < c.record.price) << c.what;
        int plants = Plants();
        // The press itself succeeds even when the counter is too low. That refusal shows in the
        // missing figure and the flashing price.
        ASSERT_TRUE(pointer->PressCard(slot));
        pointer->DragTo(c.to);
        EXPECT_EQ(card->obj.get() != nullptr, c.figure) << c.what;
        Step();
        if (!c.figure) {
            EXPECT_FLOAT_EQ(PricePanel(card).localRotation, 30) << c.what;  // "remove"
            EXPECT_TRUE(card->PriceFlashing()) << c.what;
        } else {
            auto* drag = card->obj->GetComponent<ItemDrag>();
            EXPECT_EQ(drag->Placeable(), c.placeable) << c.what;
            auto* body = card->obj->GetComponentInChildren<engine::SkeletonAnimation>()->meshRenderer();
            EXPECT_EQ(body->color.g < 1, !c.placeable) << c.what;  // tinted red
        }
        pointer->Up(c.to);
        Step();
        EXPECT_EQ(Plants(), plants) << c.what;
        EXPECT_EQ(scene->sunNumber, c.sun) << c.what;
        EXPECT_EQ(card->obj.get(), nullptr) << c.what;
        EXPECT_FALSE(HasPlant(2, 2)) << c.what;
        // What was carried flies back onto its card, and is gone once there.
        EXPECT_EQ(Returning(), c.figure ? 1 : 0) << c.what;
        // Thirty frames are half a second, by which time both the flight back and the flashing
        // must have ended.
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(Returning(), 0) << c.what;
        EXPECT_FALSE(card->PriceFlashing()) << c.what;
    }
}

TEST_F(PlantCards, TwoCardsDraggedAtOnceWithSunForOnePlantOnlyThePaidOne) {
    Card(Record(1));
    Card(Record(1));
    // Enough for exactly one of the two cards. Both can be taken up, because nothing is paid
    // before the release.
    scene->sunNumber = 100;
    Step();
    engine::EventSystem& events = b.engine->ui().events();
    engine::Vec2 card0, card1;
    ASSERT_TRUE(pointer->CardCentre(0, card0) && pointer->CardCentre(1, card1));
    engine::Vec2 a = pointer->ToScreen(CellAt(1, 3)), c = pointer->ToScreen(CellAt(3, 3));
    // Two pointer ids are held down together, so the events are sent directly. They take screen
    // positions, which is why the cells were converted above.
    events.PointerDown(0, card0);
    events.PointerDown(1, card1);
    events.PointerMove(0, a);
    events.PointerMove(1, c);
    Step();
    // The order of release decides who pays. Pointer 0 brings the counter from 100 to 0, so
    // pointer 1 finds nothing left and its cell stays empty.
    events.PointerUp(0, a);
    events.PointerUp(1, c);
    Step();
    EXPECT_TRUE(HasPlant(1, 3));
    EXPECT_FALSE(HasPlant(3, 3));
    EXPECT_EQ(Plants(), 1);
    EXPECT_EQ(scene->sunNumber, 0);
}

// The cell list of a drag figure, told which cells its trigger enters and leaves.
TEST_F(PlantCards, TheTargetIsTheLastEnteredFreeCellStillOverlapped) {
    // The rows with "#" show that a cell is judged when it is entered: in "#A +A *A" it is freed
    // afterwards, under the figure, and still does not become the target. The lone "-A" shows that
    // leaving a cell never entered is harmless.
    struct Case {
        const char* steps;    // "+A" enters A, "-A" leaves it, "*A" frees A, "#A" takes A
        const char* target;   // after the steps: "A", "B" or "" (none)
        bool ghostShown;
    };
    const Case cases[] = {
        {"+A +B -A", "B", true},
        {"+A +B -B", "B", true},
        {"+A +B -B -A", "", false},
        {"#A +A", "", false},
        {"#A +A *A", "", false},
        {"#A +A +B -A", "B", true},
        {"-A", "", false},
    };
    for (const Case& c : cases) {
        engine::Object* figure = b.engine->Instantiate(Record(1).plant, {0, 0, 10});
        auto* drag = figure->GetComponent<ItemDrag>();
        // Creates the ghost that the checks below read through tempInCell, so it has to come
        // before the first enter call.
        drag->TempInCellPref(Record(1).PlantTemp);
        // Both cells lie in open lanes, 1 and 2, so a closed lane can never be the reason for a
        // missing target.
        engine::Object* cells[2] = {scene->CellAt(1, 5), scene->CellAt(2, 6)};
        for (engine::Object* cell : cells) cell->GetComponent<Cell>()->hasPlant = false;
        std::string steps = c.steps;
        // Each step is a sign, a letter and a space, hence the stride of 3. In "+A +B -A" the
        // signs are at 0, 3 and 6, and the letter picks the cell: 'A' gives index 0, 'B' index 1.
        for (size_t i = 0; i + 1 < steps.size(); i += 3) {
            engine::Object* cell = cells[steps[i + 1] - 'A'];
            auto* collider = cell->GetComponent<engine::Collider2D>();
            switch (steps[i]) {
                case '+': drag->OnTriggerEnter2D(*collider); break;
                case '-': drag->OnTriggerExit2D(*collider); break;
                case '*': cell->GetComponent<Cell>()->hasPlant = false; break;
                case '#': cell->GetComponent<Cell>()->hasPlant = true; break;
            }
        }
        std::string target = !drag->CellTarget() ? "" : drag->CellTarget() == cells[0] ? "A" : "B";
        EXPECT_EQ(target, c.target) << c.steps;
        EXPECT_EQ(drag->tempInCell->activeSelf(), c.ghostShown) << c.steps;
        if (c.ghostShown) {
            EXPECT_FLOAT_EQ(drag->tempInCell->transform.position().x, drag->CellTarget()->transform.position().x) << c.steps;
        }
        // The frame after this removes the figure, and the cells are freed because a "#" step
        // leaves its mark on them. Otherwise one case would leak into the next.
        b.engine->Destroy(figure);
        for (engine::Object* cell : cells) cell->GetComponent<Cell>()->hasPlant = false;
        Step();
    }
}

}  // namespace
