/*
 * Steps a progress bar by hand and checks that its fill and its marker both follow the share of
 * time left, from full down to empty.
 */
#include "battle/ZombiesBar.h"

#include <gtest/gtest.h>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace {

TEST(ZombiesBar, FillAndMarkerShowTheTimeStillToComeAndStopAtEmpty) {
    TempDir dir;
    engine::Engine world{{dir.path()}};
    engine::Object* root = world.CreateObject("Bar");
    engine::Object* fill = world.CreateObject("Fill", root);
    auto* image = fill->AddComponent<engine::Image>();
    engine::Object* dot = world.CreateObject("Dot", root);
    dot->transform.localPosition = {0, 7, 1};
    auto* bar = root->AddComponent<ZombiesBar>();
    bar->Bar = fill;
    bar->Dot = dot;
    // A value other than full, so the 1 found after the first frame must have been set by the bar.
    image->fillAmount = 0.3f;
    world.Step(1.0f / 60);  // the first frame shows a full bar
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_FLOAT_EQ(dot->transform.localPosition.x, 160);
    bar->Init(100);
    EXPECT_TRUE(bar->start);
    struct Step {
        float sub, fill, x;
    };
    // Amounts add up against the total of 100. After 25, 0.75 is left and the marker is at -160 +
    // 0.75 * 320 = 80; after 75 more both are at their end, and the further 10 changes nothing.
    for (Step s : {Step{25, 0.75f, 80}, Step{75, 0, -160}, Step{10, 0, -160}}) {
        bar->updateTime(s.sub);
        EXPECT_FLOAT_EQ(image->fillAmount, s.fill) << s.sub;
        EXPECT_FLOAT_EQ(dot->transform.localPosition.x, s.x) << s.sub;
    }
    EXPECT_FLOAT_EQ(dot->transform.localPosition.y, 7);  // only x moves
    EXPECT_FLOAT_EQ(dot->transform.localPosition.z, 1);
}

}  // namespace
