#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../engine/LogCapture.h"
#include "../monsters/BattleFixture.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace battletest;

namespace {

// A helper on its template, and how a test sees it act: `acted` answers, after each frame, whether the
// helper acted in that frame.
struct WaitCase {
    const char* name;
    const char* prefab;
    int minWait, maxWait;
    std::function<bool(engine::Object&, const enginetest::LogCapture&, size_t& seen)> acted;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class HelperWaits : public BattleFixture, public testing::WithParamInterface<WaitCase> {
protected:
    HelperWaits() {
        // The snap plays "attack" over "idle"; the shake's motion is over long before the next trigger.
        Write("Prefabs/Snap.json", R"({"name": "Snap", "components": [
            {"type": "SkeletonAnimation", "skeleton": "skeletons/test", "animation": "idle"},
            {"type": "AnimationSnap", "state": ["idle", "attack"]}]})");
        Write("Prefabs/Shake.json", R"({"name": "Shake", "components": [
            {"type": "Animator", "motions": [{"trigger": "shake", "duration": 0.1,
              "positionKeys": [{"time": 0, "x": 0.1}, {"time": 0.1, "x": 0}]}]},
            {"type": "ImageShake"}]})");
    }
};

// Each wait is a whole number of seconds, drawn evenly from the range with both ends included: over a
// few hundred seconds of a seeded run every whole value turns up and nothing outside it does.
TEST_P(HelperWaits, WaitWholeSecondsOverTheWholeRangeBothEndsIncluded) {
    const WaitCase& c = GetParam();
    enginetest::LogCapture logs;
    engine->random().Seed(7);
    engine::Object* o = engine->Instantiate(engine::TemplateRef(c.prefab), {0, 0, 0});
    ASSERT_NE(o, nullptr);
    std::vector<double> at;
    size_t seen = 0;
    while (engine->time() < 600) {
        Step();
        if (c.acted(*o, logs, seen)) at.push_back(engine->time());
    }
    ASSERT_GT(at.size(), 50u);
    std::set<long> waits;
    for (size_t i = 1; i < at.size(); ++i) {
        double gap = at[i] - at[i - 1];
        long whole = std::lround(gap);
        EXPECT_NEAR(gap, static_cast<double>(whole), 1.5 * kDt) << "wait " << i;
        waits.insert(whole);
    }
    std::set<long> range;
    for (long w = c.minWait; w <= c.maxWait; ++w) range.insert(w);
    EXPECT_EQ(waits, range);
}

bool Snapped(engine::Object& o, const enginetest::LogCapture& logs, size_t& seen) {
    // Each play logs the animation track 0 is playing, and the extra one runs on track 10.
    size_t plays = 0;
    for (auto& l : logs.lines) plays += l == "idle";
    bool acted = plays > seen;
    seen = plays;
    if (acted) {
        EXPECT_EQ(o.GetComponent<engine::SkeletonAnimation>()->CurrentAnimation(10), "attack");
        EXPECT_EQ(o.GetComponent<engine::SkeletonAnimation>()->CurrentAnimation(0), "idle");
    }
    return acted;
}

bool Shook(engine::Object& o, const enginetest::LogCapture&, size_t& playing) {
    // A trigger starts the motion: the animator goes from still to playing.
    size_t now = o.GetComponent<engine::Animator>()->IsPlaying();
    bool acted = now && !playing;
    playing = now;
    return acted;
}

INSTANTIATE_TEST_SUITE_P(, HelperWaits,
                         testing::Values(WaitCase{"AnimationSnap", "Prefabs/Snap", 2, 9, Snapped},
                                         WaitCase{"ImageShake", "Prefabs/Shake", 2, 6, Shook}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shake with nothing to shake says so once and the battle goes on.
class ImageShakeAlone : public BattleFixture {};

TEST_F(ImageShakeAlone, WithoutAnAnimatorSaysSoOnce) {
    Write("Prefabs/Still.json", R"({"name": "Still", "components": [{"type": "ImageShake"}]})");
    enginetest::LogCapture logs;
    ASSERT_NE(engine->Instantiate(engine::TemplateRef("Prefabs/Still"), {0, 0, 0}), nullptr);
    for (int i = 0; i < 600; ++i) Step();
    size_t said = 0;
    for (auto& l : logs.lines) said += l == "Still: ImageShake needs an Animator with a \"shake\" motion; it stays still";
    EXPECT_EQ(said, 1u);
}

}  // namespace
