#pragma once
#include <functional>
#include <string>

#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The window's rewarded video: a short break with a countdown and a close button. Watched to the end
// answers true, closed early false; the answer is given once, and a break that goes before either
// (its scene torn down) answers false. Counts down on unscaled time, so it runs in a paused battle.
class RewardBreak : public BasePanel {
public:
    // Opened over whatever screen is up, it stays until it is closed.
    Traits PanelTraits() const override { return {.closesOnBack = true, .keptAcrossLoads = true}; }
    ENGINE_COMPONENT_TYPE(RewardBreak)
    static constexpr const char* kPanelName = "RewardBreak";
    // Long enough to read as a break, short enough not to punish the player on a desktop.
    static constexpr double kSeconds = 5;

    engine::CompRef<engine::Text> title;
    engine::CompRef<engine::Text> rewardText;
    engine::CompRef<engine::Text> countText;
    engine::CompRef<engine::Image> bar;
    engine::CompRef<engine::Text> hintText;
    engine::CompRef<engine::Button> closeBtn;

    // Starts the countdown for the video `tag`. A break already counting keeps its viewer: the new
    // request is answered false at once.
    void Play(const std::string& tag, std::function<void(bool watched)> done);
    bool playing() const { return static_cast<bool>(done_); }
    // Closes the break early (the close button, Esc).
    void Close() { Finish(false); }

    void Init() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    // What the video of that tag grants, in the interface language; empty for a tag it does not know.
    static std::string RewardName(engine::Engine& engine, const std::string& tag);

private:
    void Finish(bool watched);
    void Refresh();

    std::function<void(bool)> done_;
    double elapsed_ = 0;
};
