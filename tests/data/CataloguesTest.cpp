/*
 * Loads the game's data catalogues and checks both that good content is accepted and that broken
 * content is refused with precise messages. Most tests work on a TempContent, whose files they
 * edit before loading. A failed load returns nothing and fills the list of errors. The table of
 * breakages drives one parameterised test, and each entry damages the content in one way. Other
 * tests cover ordering records by id and the instance shared by the readers of one engine.
 */
#include <gtest/gtest.h>

#include "../TempContent.h"
#include "data/Catalogues.h"
#include "data/OrderById.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

using nlohmann::json;

namespace {

// Puts one error on each line for the failure message of an assertion.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

TEST(Catalogues, ShippedContentLoadsAndIdsBecomePositionsAfterOrdering) {
    std::vector<std::string> errors;
    // Reads the content in the source tree itself, so a mistake in a shipped data file fails here.
    auto c = Catalogues::Load(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content", errors);
    ASSERT_TRUE(c) << Joined(errors);
    EXPECT_GE(c->levels.levels.size(), 10u);
    c->plants.OrderById();
    c->shop.OrderById();
    // Holds only if the ids run from 0 without gaps or repeats; after that a record can be fetched
    // by using its id as the index.
    for (size_t i = 0; i < c->plants.plants.size(); ++i) EXPECT_EQ(c->plants.plants[i].id, static_cast<int>(i));
    for (size_t i = 0; i < c->shop.itemsShop.size(); ++i) EXPECT_EQ(c->shop.itemsShop[i].id, static_cast<int>(i));
}

TEST(Catalogues, OrderByIdIsStableAndLeavesAnOrderedArrayAlone) {
    std::vector<DataShop::ItemShop> items(5);
    int ids[] = {2, 0, 1, 0, 2};
    for (int i = 0; i < 5; ++i) {
        // The name records where each item started, so items with equal ids can still be told
        // apart.
        items[static_cast<size_t>(i)].id = ids[i];
        items[static_cast<size_t>(i)].name = std::to_string(i);
    }
    OrderById(items);
    std::vector<std::string> names;
    for (auto& it : items) names.push_back(it.name);
    // By id the order is 0, 0, 1, 2, 2. Items 1 and 3 share id 0 and items 0 and 4 share id 2, and
    // each pair keeps its original order.
    EXPECT_EQ(names, (std::vector<std::string>{"1", "3", "2", "0", "4"}));
    // A second pass over sorted records must not swap the ones with equal ids.
    OrderById(items);
    names.clear();
    for (auto& it : items) names.push_back(it.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "3", "2", "0", "4"}));
}

// An ordering by id made by one reader of a world is seen by its later readers, and by no other world on
// the same content.
TEST(Catalogues, SharedInstanceKeepsTheOrderForLaterReadersOfItsEngineOnly) {
    TempContent content;
    // Reversed in the file so that the first plant does not have id 0; otherwise ordering would
    // change nothing that the test could see.
    content.Edit("data/plants.json", [](json& j) {
        auto& p = j["plants"];
        std::reverse(p.begin(), p.end());
    });
    engine::Engine world({content.dir()});
    Catalogues* first = Catalogues::Shared(world);
    ASSERT_TRUE(first);
    ASSERT_GT(first->plants.plants.size(), 1u);
    // Kept from before the ordering, to compare with what the second engine reads from the same
    // file.
    int fileFirst = first->plants.plants[0].id;
    EXPECT_NE(fileFirst, 0);
    first->plants.OrderById();
    // The same pointer comes back, so there is one instance for the engine and no second load that
    // would undo the order.
    EXPECT_EQ(Catalogues::Shared(world), first);
    EXPECT_EQ(first->plants.plants[0].id, 0);
    // Built on the same directory, yet it gets its own instance, still in the order of the file.
    engine::Engine other({content.dir()});
    Catalogues* theirs = Catalogues::Shared(other);
    ASSERT_TRUE(theirs);
    EXPECT_NE(theirs, first);
    EXPECT_EQ(theirs->plants.plants[0].id, fileFirst);
}

TEST(Catalogues, SharedThroughTheEngineLeavesTheCheckedTemplatesParsed) {
    TempContent content;
    engine::Engine world({content.dir()});
    ASSERT_TRUE(Catalogues::Shared(world));
    // With the file gone, the template can only come from what the engine kept when the catalogues
    // were checked.
    std::filesystem::remove(content.dir() / "Prefabs/Plants/SunShine.json");
    EXPECT_NE(world.resources().LoadJson("Prefabs/Plants/SunShine"), nullptr);
}

struct Breakage {
    const char* label;
    // Receives the temporary content before the load and may edit, replace or delete its files.
    std::function<void(const TempContent&)> apply;
    const char* expected;  // the one line the load must report, or a leading part of it
};

void EditFile(const TempContent& c, const char* file, std::function<void(json&)> f) { c.Edit(file, std::move(f)); }

// Points the first monster record at a new template with the given body.
void MonsterWithPrefab(const TempContent& c, const char* type, const char* templateJson) {
    c.Write("Prefabs/Test/M.json", templateJson);
    EditFile(c, "data/monsters.json", [type](json& j) {
        j["monters"][0]["type"] = type;
        j["monters"][0]["prefab"] = "Prefabs/Test/M";
    });
}

// Each entry must cause one error only, so an edit should not trip a second check. Where a message
// goes on with something that depends on the content, such as the highest id, `expected` stops
// before it.
const Breakage kBreakages[] = {
    {"plant id outside the range",
     [](auto& c) { EditFile(c, "data/plants.json", [](json& j) { j["plants"][1]["id"] = 99; }); },
     "data/plants.json: plants[1]: field \"id\": id 99 is outside 0.."},
    {"plant id repeated",
     [](auto& c) {
         // Copies the id of the first plant, so the clash does not depend on which ids the file
         // uses.
         EditFile(c, "data/plants.json", [](json& j) { j["plants"][1]["id"] = j["plants"][0]["id"]; });
     },
     "data/plants.json: plants[1]: field \"id\": id "},
    {"skill 6 missing",
     [](auto& c) {
         // Keeps the skills with ids 0 to 5, so the first id found to be lacking is 6.
         EditFile(c, "data/shop.json", [](json& j) {
             json kept = json::array();
             for (auto& s : j["itemsShop"])
                 if (s["id"] < 6) kept.push_back(s);
             j["itemsShop"] = kept;
         });
     },
     "data/shop.json: field \"itemsShop\": no skill with id 6"},
    {"monterId past the end",
     [](auto& c) {
         // Spawn lists name monsters by position, so any number at or beyond the length of the
         // catalogue is out of range.
         EditFile(c, "data/levels.json", [](json& j) { j["levels"][2]["listSwamp"][0]["monterId"] = 1000; });
     },
     "data/levels.json: levels[2].listSwamp[0]: field \"monterId\": 1000 is not a position in monters"},
    {"monterId negative",
     [](auto& c) {
         EditFile(c, "data/levels.json", [](json& j) { j["levels"][0]["listSwamp"][0]["monterId"] = -1; });
     },
     "data/levels.json: levels[0].listSwamp[0]: field \"monterId\": -1 is not a position"},
    {"Boss whose prefab is a plain monster",
     [](auto& c) { MonsterWithPrefab(c, "Boss", R"({"name": "P", "components": [{"type": "MonterBase"}, {"type": "BaseOder"}]})"); },
     "data/monsters.json: monters[0]: field \"prefab\": type is Boss but the root of \"Prefabs/Test/M\" carries no boss kind"},
    {"Monter whose prefab is a boss",
     [](auto& c) { MonsterWithPrefab(c, "Monter", R"({"name": "B", "components": [{"type": "Boss"}, {"type": "BaseOder"}]})"); },
     "data/monsters.json: monters[0]: field \"prefab\": type is Monter but the root of \"Prefabs/Test/M\" carries no MonterBase"},
    {"MonterBase only on a child",
     [](auto& c) {
         // The required component is present, but on a child. The check looks at the root alone,
         // so this counts as missing.
         MonsterWithPrefab(c, "Monter", R"({"name": "D", "components": [{"type": "BaseOder"}],
                                            "children": [{"name": "c", "components": [{"type": "MonterBase"}]}]})");
     },
     "data/monsters.json: monters[0]: field \"prefab\": type is Monter but the root"},
    {"monster prefab without BaseOder",
     [](auto& c) { MonsterWithPrefab(c, "Monter", R"({"name": "P", "components": [{"type": "MonterBase"}]})"); },
     "data/monsters.json: monters[0]: field \"prefab\": the root of \"Prefabs/Test/M\" carries no BaseOder"},
    {"type number that is no kind",
     [](auto& c) { EditFile(c, "data/monsters.json", [](json& j) { j["monters"][0]["type"] = 7; }); },
     "data/monsters.json: monters[0]: field \"type\": must be Monter or Boss, found 7"},
    {"type name that is no kind",
     [](auto& c) { EditFile(c, "data/monsters.json", [](json& j) { j["monters"][0]["type"] = "Giant"; }); },
     "data/monsters.json: monters[0]: field \"type\": unknown value \"Giant\""},
    {"NumberRow 4",
     [](auto& c) { EditFile(c, "data/levels.json", [](json& j) { j["levels"][3]["NumberRow"] = 4; }); },
     "data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 4"},
    {"nine levels",
     [](auto& c) {
         // Erasing from index 9 to the end leaves levels 0 to 8, one short of the minimum of ten.
         EditFile(c, "data/levels.json", [](json& j) {
             auto& l = j["levels"];
             l.erase(l.begin() + 9, l.end());
         });
     },
     "data/levels.json: field \"levels\": needs at least 10 levels, found 9"},
    {"empty spawn list",
     [](auto& c) { EditFile(c, "data/levels.json", [](json& j) { j["levels"][0]["listSwamp"] = json::array(); }); },
     "data/levels.json: levels[0]: field \"listSwamp\": empty spawn list"},
    {"missing template",
     [](auto& c) { EditFile(c, "data/plants.json", [](json& j) { j["plants"][0]["PlantPrefab"] = "Prefabs/Nope"; }); },
     "data/plants.json: plants[0]: field \"PlantPrefab\": template \"Prefabs/Nope\": Prefabs/Nope.json: missing"},
    {"preview figure missing",
     [](auto& c) {
         // The field is a list, so the message gives the position inside it as well:
         // defaultMonter[0].
         EditFile(c, "data/levels.json", [](json& j) { j["levels"][1]["defaultMonter"] = json::array({"Prefabs/Gone"}); });
     },
     "data/levels.json: levels[1]: field \"defaultMonter[0]\": template \"Prefabs/Gone\""},
    {"template path leaving content",
     [](auto& c) { EditFile(c, "data/shop.json", [](json& j) { j["itemsShop"][0]["iconDrag"] = "../../etc/passwd"; }); },
     "data/shop.json: itemsShop[0]: field \"iconDrag\": template \"../../etc/passwd\": "},
    {"missing sprite",
     [](auto& c) { EditFile(c, "data/plants.json", [](json& j) { j["plants"][2]["icon"] = "sprites/nope"; }); },
     "data/plants.json: plants[2]: field \"icon\": sprite \"sprites/nope\" does not exist"},
    {"field of the wrong type",
     [](auto& c) { EditFile(c, "data/plants.json", [](json& j) { j["plants"][1]["health"] = "lots"; }); },
     "data/plants.json: plants[1]: field \"health\": expected an integer, found string"},
    {"negative spawn wait",
     [](auto& c) { EditFile(c, "data/levels.json", [](json& j) { j["levels"][0]["listSwamp"][0]["lastTime"] = -2; }); },
     "data/levels.json: levels[0].listSwamp[0]: field \"lastTime\": must not be negative"},
    {"missing key",
     [](auto& c) { EditFile(c, "data/monsters.json", [](json& j) { j["monters"][0].erase("prefab"); }); },
     "data/monsters.json: monters[0]: field \"prefab\": missing"},
    {"missing key of a spawn entry",
     [](auto& c) { EditFile(c, "data/levels.json", [](json& j) { j["levels"][4]["listSwamp"][0].erase("monterId"); }); },
     "data/levels.json: levels[4].listSwamp[0]: field \"monterId\": missing"},
    {"misspelt key",
     [](auto& c) {
         // The record stays complete and only gains a key, which shows that unknown keys are
         // errors and are not skipped.
         EditFile(c, "data/plants.json", [](json& j) {
             j["plants"][0]["helth"] = 1;
         });
     },
     "data/plants.json: plants[0]: field \"helth\": unknown field"},
    {"record that is no object",
     [](auto& c) { EditFile(c, "data/shop.json", [](json& j) { j["itemsShop"].insert(j["itemsShop"].begin(), 3); }); },
     "data/shop.json: itemsShop[0]: expected an object, found number"},
    {"catalogue that is no list",
     [](auto& c) { c.Write("data/monsters.json", R"({"monters": {}})"); },
     "data/monsters.json: field \"monters\": expected a list, found object"},
    {"malformed JSON",
     [](auto& c) { c.Write("data/shop.json", "{\"itemsShop\": [ {\"id\": 0,, } "); },
     "data/shop.json: not valid JSON: parse error at line 1"},
    {"missing file",
     [](auto& c) { std::filesystem::remove(c.dir() / "data/plants.json"); },
     "data/plants.json: missing"},
};

class CatalogueBreakage : public ::testing::TestWithParam<Breakage> {};

// Each fault is reported as exactly one line naming the file, the record and the field.
TEST_P(CatalogueBreakage, IsRejectedWithOneLine) {
    TempContent content;
    // Applied before the load, to content that belongs to this case alone, so no breakage leaks
    // into the next.
    GetParam().apply(content);
    std::vector<std::string> errors;
    auto c = Catalogues::Load(content.dir(), errors);
    EXPECT_FALSE(c);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(errors[0].rfind(GetParam().expected, 0), 0u) << errors[0];
}

// Makes a separate test of each entry, so a failure names the breakage that caused it.
INSTANTIATE_TEST_SUITE_P(All, CatalogueBreakage, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are replaced: "skill 6 missing" becomes skill_6_missing.
                             // Labels must still differ after that, since names have to be unique.
                             std::string n;
                             for (const char* p = info.param.label; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                             return n;
                         });

TEST(Catalogues, AcceptsABossWhoseRootCarriesABossKindAndAnExistingSprite) {
    TempContent content;
    content.Write("Prefabs/Test/Big.json", R"({"name": "B", "components": [{"type": "Boss"}, {"type": "BaseOder"}]})");
    // Has no components of its own; the boss kind on its root comes from the template it refers
    // to, so the check has to follow that reference.
    content.Write("Prefabs/Test/Wrapped.json", R"({"template": "Prefabs/Test/Big"})");
    // An empty object is enough here, since the check asks whether the sprite exists.
    content.Write("sprites/leaf.json", "{}");
    content.Edit("data/monsters.json", [](json& j) {
        j["monters"][0]["type"] = "Boss";
        j["monters"][0]["prefab"] = "Prefabs/Test/Wrapped";
    });
    content.Edit("data/plants.json", [](json& j) { j["plants"][0]["icon"] = "sprites/leaf"; });
    std::vector<std::string> errors;
    auto c = Catalogues::Load(content.dir(), errors);
    ASSERT_TRUE(c) << Joined(errors);
    EXPECT_EQ(c->monters.monters[0].type, DataMonter::Type::Boss);
    EXPECT_EQ(c->plants.plants[0].icon.path, "sprites/leaf");
}

TEST(Catalogues, ReportsEveryProblemOfAFileNotJustTheFirst) {
    TempContent content;
    // Three faults in three different levels of one file: 2 and 0 are not allowed row counts, and
    // the third level has nothing to spawn. Loading must go on past the first to report all three.
    content.Edit("data/levels.json", [](json& j) {
        j["levels"][0]["NumberRow"] = 2;
        j["levels"][5]["NumberRow"] = 0;
        j["levels"][6]["listSwamp"] = json::array();
    });
    std::vector<std::string> errors;
    EXPECT_FALSE(Catalogues::Load(content.dir(), errors));
    EXPECT_EQ(errors.size(), 3u) << Joined(errors);
}

}  // namespace
