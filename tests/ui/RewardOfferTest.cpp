/*
 * Runs the two scenes that offer a reward for watching a video and checks what the profile holds
 * afterwards. The offer's button asks the channel service for a video; a watched one brings up a
 * tip, and only pressing the tip's own button grants the reward. A video cut short gives an alert
 * and leaves the offer open. The fixture builds an engine on the shipped content with prefs in
 * memory and records each service request as its kind, a space and its argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/ChannelService.h"
#include "ui/shop/FDPanel.h"
#include "ui/home/FDYPanel.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

namespace {

struct OfferCase {
    const char* scene;
    const char* panel;
    const char* tag;
    // Becomes the service's rewarded setting, which decides how the video is answered.
    bool watched;
    int coins, brawns;  // the profile after taking the tip, from 100 coins and 3 energy
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.panel << (c.watched ? " watched" : " cut short"); }

class RewardOffer : public testing::TestWithParam<OfferCase> {
protected:
    // The engine keeps pointers to prefs and locale; declared before it, they are destroyed after
    // it.
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    engine::Engine world{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    std::vector<std::string> requests;
    engine::Connection heard;
    // Silences the log for the length of the test and keeps the sink that was in place, which the
    // destructor puts back.
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    RewardOffer() {
        world.prefs = &prefs;
        world.locale = &locale;
        heard = ChannelService::Of(world).requested.Connect([this](std::string_view kind, std::string_view arg) {
            requests.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    ~RewardOffer() override { engine::SetLogSink(std::move(previous)); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
};

TEST_P(RewardOffer, AWatchedVideoOffersTheTipThatGrantsACutShortOneOnlyAnAlert) {
    const OfferCase& c = GetParam();
    BrawnManager& profile = BrawnManager::Instance(world);
    profile.Coins(100);
    profile.Brawns(3);
    // Set before the scene loads, and so before the offer can ask for its video.
    ChannelService::Of(world).config.rewarded = c.watched;
    ASSERT_TRUE(world.LoadSceneNow(c.scene));
    Run(1);
    // Find returns the base panel type, so the cast also checks that the scene opened a reward
    // offer; a missing panel gives null as well.
    auto* offer = dynamic_cast<RewardOfferPanel*>(UIManager::Find(world, c.panel));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "point common"), 1);
    offer->watchBtn->Click();
    offer->watchBtn->Click();  // pressed again while the video plays: no second video
    Run(0.1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string("video ") + c.tag), 1);
    TipsPanel* tip = UIManager::Find<TipsPanel>(world);
    if (!c.watched) {
        EXPECT_EQ(tip, nullptr);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "alert The video was not watched to the end: no reward."), 1);
        EXPECT_EQ(UIManager::Find(world, c.panel), offer);  // the offer stays
    } else {
        ASSERT_NE(tip, nullptr);
        Run(1);  // the offer has slid out and gone; the tip still grants
        EXPECT_EQ(UIManager::Find(world, c.panel), nullptr);
        // The expected coins tell the two offers apart: 2100 means the coin offer, 100 the energy
        // offer.
        EXPECT_EQ(tip->countText->text, c.coins > 100 ? "+2000" : "+10");
        tip->getBtn->Click();
    }
    EXPECT_EQ(profile.Coins(), c.coins);
    EXPECT_EQ(profile.Brawns(), c.brawns);
}

// Watched, the offers give 100 + 2000 = 2100 coins or 3 + 10 = 13 energy; cut short, both amounts
// stay as they were.
INSTANTIATE_TEST_SUITE_P(, RewardOffer,
                         testing::Values(OfferCase{"FDScene", "FDPanel", "Coins", true, 2100, 3},
                                         OfferCase{"FDScene", "FDPanel", "Coins", false, 100, 3},
                                         OfferCase{"FDYScene", "FDYPanel", "Brawns", true, 100, 13},
                                         OfferCase{"FDYScene", "FDYPanel", "Brawns", false, 100, 3}));

}  // namespace
