#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// A small offer: watch a rewarded video for a reward. Watched to the end, the offer closes and the
// reward tip shows what it gives, granted when the player takes it; cut short, an alert says so.
class RewardOfferPanel : public BasePanel {
public:
    // A reward offer is answered through its buttons and stays over its own scene.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = true}; }
    engine::CompRef<engine::Button> watchBtn;
    engine::CompRef<engine::Button> closeBtn;
    std::string videoTag;
    int amount = 0;
    engine::SpriteRef icon;  // the reward's picture on the tip

    void Init() override;
    void ShowPanel() override;
    void Watch();
    void Close();

    void Fields(engine::FieldVisitor& v) override;

protected:
    // Gives `amount` of the reward. A plain function: the tip outlives the offer that opened it.
    using Granter = void (*)(engine::Engine& engine, int amount);
    virtual Granter Grant() const = 0;

private:
    bool waiting_ = false;  // a video is playing: another press starts none
};
