#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"

// One of the older battle's result dialogs: it shows the gold of the battle and the player's total, and
// counts the first into the second one coin a frame on real time (the game clock is stopped while it
// is open). Its buttons slide it out by its flag "show" and hand the choice to the older controller.
class GoldDialog : public engine::Component {
public:
    engine::ObjRef Logo;
    engine::ObjRef Content;  // first child's text: the battle's gold; second child's: the total
    bool hasUp = true;       // count the battle's gold into the total
    bool hasClick = false;
    int goldDrop = 0;
    int goldTotal = 0;

    void Init(int goldDrop, int goldTotal);
    engine::Routine updateGoldIE(float time);

    void MenuClick();
    void ReplayClick();

    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // The count has reached the end.
    virtual void Counted() {}
    // Whether the buttons answer now.
    virtual bool Accepts() const { return true; }
    // Slides the dialog out; false when its buttons do not answer yet.
    bool Leave();

private:
    void WriteTexts();
};
