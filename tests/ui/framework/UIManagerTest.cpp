/*
 * Checks how panels are opened by class name: a known name gives one panel that later calls find
 * and reuse, while an unknown or non-panel name gives null and a log line. The fixture collects
 * those lines through its own log sink.
 */
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/framework/MsgPanel.h"

namespace {

struct PanelWorld : testing::Test {
    TempDir dir;
    engine::Engine world{{dir.path()}};
    std::vector<std::string> logs;
    // Declared after logs, which the sink writes to. The destructor puts the old sink back before
    // the members go, so nothing writes to a dead vector.
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
    ~PanelWorld() override { engine::SetLogSink(std::move(previous)); }
};

TEST_F(PanelWorld, APanelOpenedByNameIsTheOneItsClassFinds) {
    BasePanel* byName = UIManager::ShowPanel(world, MsgPanel::kPanelName);
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->gameObject().activeSelf());
    EXPECT_EQ(byName->gameObject().name, "MsgPanel");
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), byName);
    EXPECT_EQ(UIManager::ShowPanel<MsgPanel>(world), byName);  // registered once, shown again
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "显示"), 1);
}

TEST_F(PanelWorld, ANameThatIsNoPanelClassGivesNullAndALine) {
    EXPECT_EQ(UIManager::ShowPanel(world, "NoSuchPanel"), nullptr);
    EXPECT_EQ(UIManager::ShowPanel(world, "Cell"), nullptr);  // a component, but no panel
    EXPECT_EQ(logs, (std::vector<std::string>{"UI: there is no panel class NoSuchPanel",
                                              "UI: there is no panel class Cell"}));
}

}  // namespace
