/*
 * Drives the small panels from the content folder through their buttons and their animations. The
 * SmallPanels fixture runs a real engine and records the log, the sounds requested from BKMusic
 * and the requests made to ChannelService. Tests show a panel through UIManager, step time past
 * its pop-in or slide-out, and compare the records and the panel's own objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/ButtonAnime.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

namespace {

struct SmallPanels : testing::Test {
    engine::Engine world{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    std::vector<std::string> logs, sounds;
    std::vector<std::string> requests;  // "kind arg" of every channel request
    // Declared after `world` and the vectors, so the connections are destroyed before the things
    // they join.
    engine::Connection heard, heardSounds;
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
    SmallPanels() {
        // Placed before a panel is shown, so that button clicks have a music object to ask for
        // their sound.
        world.CreateObject("BKMusic")->AddComponent<BKMusic>();
        heardSounds = BKMusic::Played(world).Connect([this](const BKMusic::Request& r) { sounds.emplace_back(r.res); });
        heard = ChannelService::Of(world).requested.Connect(
            [this](std::string_view kind, std::string_view arg) { requests.push_back(std::string(kind) + " " + std::string(arg)); });
    }
    // Restored before the members are destroyed, because the sink writes to `logs`.
    ~SmallPanels() override { engine::SetLogSink(std::move(previous)); }
    void Run(double seconds) {
        // Whole frames at 60 a second, with 0.5 added so that a product just under a whole number
        // does not lose a frame: 0.2 gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    // Compares the whole "kind arg" string, so a request with an empty argument keeps its trailing
    // space, as in "info ".
    bool Requested(const std::string& r) const { return std::count(requests.begin(), requests.end(), r) > 0; }
};

TEST_F(SmallPanels, TheMessagePanelShowsItsTextAndItsOkButtonClicksAndClosesIt) {
    MsgPanel* msg = UIManager::ShowPanel<MsgPanel>(world);
    ASSERT_NE(msg, nullptr);
    msg->SetMessage("Select up to 5 types of plants!");
    EXPECT_EQ(msg->Message(), "Select up to 5 types of plants!");
    EXPECT_TRUE(Requested("point inGame"));
    EXPECT_TRUE(Requested("info "));  // the panel asked for the channel's safe area
    Run(0.2);
    ASSERT_TRUE(msg->okBtm->Click());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/Button"), 1);
    // Long enough for the slide-out, after which the panel is no longer registered.
    Run(0.6);
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), nullptr);
}

TEST_F(SmallPanels, TheTipGrantsOnceThenClosesAndClicks) {
    TipsPanel* tips = UIManager::ShowPanel<TipsPanel>(world);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Requested("point common"));
    int granted = 0;
    tips->UpdateContext("+2000", tips->sprites.at(0), [&] { ++granted; });
    EXPECT_EQ(tips->countText->text, "+2000");
    EXPECT_EQ(tips->image->sprite.path, "sprites/ui/Coin");
    Run(0.2);
    tips->getBtn->Click();
    tips->getBtn->Click();  // a second press while it slides out grants nothing more
    EXPECT_EQ(granted, 1);
    // Both presses make the click sound, although the callback ran once: the guard covers the
    // grant, not the sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/Button"), 2);
    Run(0.6);
    EXPECT_EQ(UIManager::Find<TipsPanel>(world), nullptr);
}

// The listed buttons pop in from nothing on unscaled time, then pulse; touching one holds every pulse.
TEST_F(SmallPanels, ButtonsPopInThenPulseAndAPressHoldsEveryPulse) {
    // With the game's time stopped, whatever moves below runs on unscaled time.
    world.timeScale = 0;
    MsgPanel* msg = UIManager::ShowPanel<MsgPanel>(world);
    engine::Object& ok = msg->okBtm->gameObject();
    world.Step(1.0 / 60);  // Start: the pop-in begins
    EXPECT_EQ(ok.transform.localScale.x, 0);
    // The pulse component is added when the pop-in ends, not before. Added now, it could take the
    // scale of 0 as its base.
    EXPECT_EQ(ok.GetComponent<ButtonAnime>(), nullptr);
    Run(msg->fadeTime + 0.05);
    auto* anime = ok.GetComponent<ButtonAnime>();
    ASSERT_NE(anime, nullptr);
    EXPECT_FLOAT_EQ(anime->BaseScale.x, 1);  // where the pop-in ended
    Run(anime->btnTime / 2);
    EXPECT_GT(ok.transform.localScale.x, 1.02f);  // swelling towards Rate
    // Pulses are counted by their tag, so other tweens on the panel do not disturb the number.
    EXPECT_EQ(world.tweens().PlayingCount(ButtonAnime::kTag), 1);

    engine::PointerEventData e;
    anime->OnPointerDown(e);
    EXPECT_EQ(world.tweens().PlayingCount(ButtonAnime::kTag), 0);
    // The press ends the tagged pulse but does not freeze the button at its swollen size; it needs
    // this time to return to its own scale.
    Run(anime->btnTime + 0.05);
    EXPECT_FLOAT_EQ(ok.transform.localScale.x, 1);  // settled back at its own scale
    anime->OnPointerUp(e);
    EXPECT_EQ(world.tweens().PlayingCount(ButtonAnime::kTag), 1);
    // Entering holds the pulse just as a press does, and leaving starts it again. The count
    // returns to 1 each time, so pulses do not pile up.
    anime->OnPointerEnter(e);
    EXPECT_EQ(world.tweens().PlayingCount(ButtonAnime::kTag), 0);
    anime->OnPointerExit(e);
    EXPECT_EQ(world.tweens().PlayingCount(ButtonAnime::kTag), 1);
}

}  // namespace
