/*
 * Checks that `validate` turns broken content into a named problem and exit code 1. Each row of
 * the fault table pairs a small change to a temporary content copy with text the output must hold;
 * the parameterised test makes a copy, spoils it, runs the real binary through RunCommand and
 * searches its standard output. The rows share no state, so their order is free, but many address
 * components, plants or levels by position and so depend on the order inside the content files. A
 * separate test covers a folder without read permission, which needs care about the user it runs
 * as.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../RunCommand.h"
#include "../TempContent.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Outcome = CommandOutcome;

// One kind of fault put into a copy of the shipped content, and a line `validate` must print for it.
struct Fault {
    // Becomes the test's name as well as its printed form, so it must be unique in the table and
    // hold only letters, digits and underscores; GoogleTest rejects other characters in a
    // parameter name.
    const char* name;
    // Runs once, before `validate` starts. The TempContent is const here, yet the files under its
    // folder are still changed: the fault lives on disk, not in the object.
    std::function<void(const TempContent&)> spoil;
    // Compared as plain text, so quotes, brackets and dots need no escaping. A row that begins
    // with the file's path also pins down where the problem is reported; one that begins at
    // "field" accepts it from whichever file names it.
    std::string line;  // a part of one output line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failing case would show its parameter as raw bytes.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

// The first component of `type` in a template file, changed by `change`.
void EditComponent(const TempContent& c, const std::string& file, const std::string& type,
                   const std::function<void(json&)>& change) {
    c.Edit(file, [&](json& j) {
        // Looks at the "type" key first and falls back to "component", so entries written either
        // way are found. The return ends the search at the first match: with two components of one
        // type, the second stays as it was.
        for (auto& comp : j["components"])
            if (comp.value("type", comp.value("component", "")) == type) return change(comp);
        // Reached only when nothing matched, in which case the file is still unspoiled. The
        // failure is not fatal, so `validate` runs anyway, but the log then tells that the row no
        // longer fits the content, not just that a line is missing.
        ADD_FAILURE() << "no " << type << " in " << file;
    });
}

void AddComponent(const TempContent& c, const std::string& file, const json& component) {
    // Appending leaves the positions of the existing components alone. A template with no
    // "components" key works too: the lookup inserts null, and push_back turns null into an array.
    c.Edit(file, [&](json& j) { j["components"].push_back(component); });
}

// To add a case, add a row. The lambdas capture nothing and get their content copy as an argument,
// so they can run long after the table is built. Non-const `[]` on JSON creates a missing key and
// pads a short array with null instead of failing, so a wrong path in a row does not stop at the
// edit; it shows up as an unexpected `validate` result.
const Fault kFaults[] = {
    // The file system.
    {"link_to_itself", [](const TempContent& c) { fs::create_symlink("Loop.json", c.dir() / "Prefabs/Loop.json"); },
     "Prefabs/Loop.json: a link that loops"},
    {"folder_link_to_its_parent", [](const TempContent& c) { fs::create_directory_symlink("..", c.dir() / "Prefabs/Up"); },
     "Prefabs/Up: a link that loops"},
    {"link_out_of_content",
     [](const TempContent& c) { fs::create_symlink("/etc/hostname", c.dir() / "Prefabs/Out.json"); },
     "Prefabs/Out.json: a link that leads outside content/"},
    {"link_to_nothing", [](const TempContent& c) { fs::create_symlink("Gone.json", c.dir() / "sprites/Dangling.json"); },
     "sprites/Dangling.json: a link to nothing"},
    {"fifo_for_a_template", [](const TempContent& c) { mkfifo((c.dir() / "Prefabs/Pipe.json").c_str(), 0644); },
     "Prefabs/Pipe.json: a FIFO where a file should be"},
    {"fifo_for_a_catalogue",
     [](const TempContent& c) {
         // The regular file has to go first, because mkfifo fails when the path exists. Opening a
         // FIFO for reading normally blocks until a writer comes, and none does here, so a plain
         // open would hang until the test's timeout.
         fs::remove(c.dir() / "data/shop.json");
         mkfifo((c.dir() / "data/shop.json").c_str(), 0644);
     },
     "data/shop.json: is a FIFO, not a regular file"},
    {"file_larger_than_memory",
     [](const TempContent& c) {
         // resize_file needs an existing file, so a tiny valid one is written first.
         c.Write("UI/Huge.json", "{}");
         // 1 << 36 bytes is 64 GiB, far beyond the 16 MB limit. The uintmax_t is needed because
         // shifting a 32-bit int by 36 is undefined.
         fs::resize_file(c.dir() / "UI/Huge.json", uintmax_t{1} << 36);  // sparse: takes no room on disk
     },
     "UI/Huge.json: is larger than 16 MB, the most a content file may be"},
    {"template_nested_ten_thousand_deep",
     [](const TempContent& c) {
         std::string deep;
         // Each round opens an object and an array, so 10000 rounds leave 20000 brackets open, far
         // past the limit of 160 levels.
         for (int i = 0; i < 10000; ++i) deep += R"({"name": "N", "children": [)";
         deep += "{}";
         // Closes in reverse order, the array before its object. The text is therefore well-formed
         // JSON, and depth is the only thing to complain about.
         for (int i = 0; i < 10000; ++i) deep += "]}";
         c.Write("UI/Deep.json", deep);
     },
     "UI/Deep.json: nests deeper than 160 levels"},
    // References, through links too.
    {"sprite_of_a_template",
     [](const TempContent& c) { AddComponent(c, "Prefabs/Sun.json", {{"type", "SpriteRenderer"}, {"sprite", "sprites/Nope"}}); },
     "Prefabs/Sun.json: Sun SpriteRenderer: field \"sprite\": sprite \"sprites/Nope\" does not exist"},
    {"skeleton_of_a_template",
     [](const TempContent& c) {
         EditComponent(c, "Prefabs/Plants/ArcherFlowerDrag.json", "SkeletonAnimation",
                       [](json& s) { s["skeleton"] = "skeletons/Nope"; });
     },
     "field \"skeleton\": skeleton \"skeletons/Nope\" does not exist"},
    {"sound_of_a_template",
     [](const TempContent& c) { AddComponent(c, "Prefabs/Sun.json", {{"type", "AudioSource"}, {"clip", "Sounds/Nope"}}); },
     "field \"clip\": sound \"Sounds/Nope\" does not exist"},
    {"sound_the_game_plays_missing", [](const TempContent& c) { fs::remove(c.dir() / "Sounds/Button.wav"); },
     "Sounds/: a sound the game plays: sound \"Sounds/Button\" does not exist"},
    {"music_cut_short",
     [](const TempContent& c) { fs::resize_file(c.dir() / "Sounds/BGM.ogg", fs::file_size(c.dir() / "Sounds/BGM.ogg") / 2); },
     "sound \"Sounds/BGM\" cannot be played: content/Sounds/BGM.ogg: Ogg"},
    {"template_of_a_template",
     [](const TempContent& c) {
         EditComponent(c, "Prefabs/Plants/ArcherFlower.json", "ArcherFlower",
                       [](json& s) { s["BulletPrefab"] = "Prefabs/Bullets/Nope"; });
     },
     "field \"BulletPrefab\": template \"Prefabs/Bullets/Nope\" does not exist"},
    {"sprite_in_a_skeleton",
     [](const TempContent& c) {
         // The keys walked here are the same path the expected line spells out,
         // slots[0].attachments.burst, so a change to one needs the same change to the other.
         c.Edit("skeletons/plants/PlantDead.json",
                [](json& j) { j["slots"][0]["attachments"]["burst"]["sprite"] = "sprites/plants/nope"; });
     },
     "skeletons/plants/PlantDead.json: slots[0].attachments.burst: field \"sprite\": sprite \"sprites/plants/nope\" "
     "does not exist"},
    {"sprite_through_a_link_out",
     [](const TempContent& c) {
         fs::create_symlink("/etc/hostname", c.dir() / "sprites/Escape.json");
         // The catalogue names the sprite without its extension, while the link on disk is
         // Escape.json. The expected line is the one about this reference, not the one about the
         // link itself, so following a name through a link is tested apart from walking the
         // folders.
         c.Edit("data/plants.json", [](json& j) { j["plants"][2]["icon"] = "sprites/Escape"; });
     },
     "data/plants.json: plants[2]: field \"icon\": sprite \"sprites/Escape\" leaves content/"},
    // Templates of the wrong kind.
    {"placed_plant_that_is_no_plant",
     [](const TempContent& c) {
         // The template named here is one that exists, so the check gets past "does not exist" and
         // has to look at what the template carries.
         c.Edit("data/plants.json", [](json& j) { j["plants"][1]["PlantPrefab"] = "Prefabs/Bullets/ArcherFlowerBullet"; });
     },
     "data/plants.json: plants[1]: field \"PlantPrefab\": template \"Prefabs/Bullets/ArcherFlowerBullet\" lacks a "
     "plant kind on its root (a planted plant)"},
    {"unknown_field_beside_a_wrong_kind",
     [](const TempContent& c) {
         c.Edit("data/plants.json", [](json& j) {
             // Two faults in one file: an unknown field in plants[0] and a wrong template in
             // plants[1]. Only the second is looked for, which proves that the first does not end
             // the checking of the file.
             j["plants"][0]["colour"] = "red";
             j["plants"][1]["PlantPrefab"] = "Prefabs/Bullets/ArcherFlowerBullet";
         });
     },
     "data/plants.json: plants[1]: field \"PlantPrefab\": template \"Prefabs/Bullets/ArcherFlowerBullet\" lacks"},
    {"ghost_without_row_order",
     [](const TempContent& c) { c.Edit("data/plants.json", [](json& j) { j["plants"][1]["PlantTemp"] = "Prefabs/Placeholder/SkillDrag"; }); },
     "data/plants.json: plants[1]: field \"PlantTemp\": template \"Prefabs/Placeholder/SkillDrag\" lacks BaseOder on "
     "its root (a card's ghost)"},
    {"drag_figure_without_ItemDrag",
     [](const TempContent& c) { c.Edit("data/plants.json", [](json& j) { j["plants"][1]["plant"] = "Prefabs/Sun"; }); },
     "field \"plant\": template \"Prefabs/Sun\" lacks ItemDrag on its root"},
    {"drag_figure_without_a_skeleton",
     [](const TempContent& c) {
         c.Edit("Prefabs/Plants/ArcherFlowerDrag.json", [](json& j) {
             // Drops the last two components, so it relies on the skeleton being among them and on
             // ItemDrag coming earlier. The problem is expected at plants[3], the catalogue row
             // that uses the template, not at the template's own file.
             j["components"].erase(j["components"].end() - 2, j["components"].end());
         });
     },
     "data/plants.json: plants[3]: field \"plant\": template \"Prefabs/Plants/ArcherFlowerDrag\" lacks a "
     "SkeletonAnimation anywhere in it (a card's drag figure)"},
    {"projectile_that_is_no_projectile",
     [](const TempContent& c) {
         EditComponent(c, "Prefabs/Plants/ArcherFlower.json", "ArcherFlower", [](json& s) { s["BulletPrefab"] = "Prefabs/Sun"; });
     },
     "Prefabs/Plants/ArcherFlower.json: ArcherFlower: field \"BulletPrefab\": template \"Prefabs/Sun\" lacks "
     "BulletBase on its root (a projectile)"},
    {"skill_drag_without_trigger",
     [](const TempContent& c) {
         // This template misses both things a skill's drag figure needs, and the expected line
         // lists the two together, separated by a comma.
         c.Edit("data/shop.json", [](json& j) { j["itemsShop"][0]["iconDrag"] = "Prefabs/Plants/ArcherFlowerTemp"; });
     },
     "data/shop.json: itemsShop[0]: field \"iconDrag\": template \"Prefabs/Plants/ArcherFlowerTemp\" lacks "
     "SkillItemDrag on its root, a trigger collider on its root (a skill's drag figure)"},
    {"skill_drag_with_a_solid_collider",
     [](const TempContent& c) {
         // The collider stays and only its flag changes, so the check must read isTrigger and not
         // just find a collider. SkillItemDrag is untouched, hence the expected line names one
         // lack where the row above names two.
         EditComponent(c, "Prefabs/Skills/BombDrag.json", "CircleCollider2D", [](json& k) { k["isTrigger"] = false; });
     },
     "data/shop.json: itemsShop[5]: field \"iconDrag\": template \"Prefabs/Skills/BombDrag\" lacks a trigger "
     "collider on its root (a skill's drag figure)"},
    {"skill_drag_without_its_component",
     [](const TempContent& c) { c.Edit("data/shop.json", [](json& j) { j["itemsShop"][0]["iconDrag"] = "Prefabs/Monsters/FireMagic"; }); },
     "data/shop.json: itemsShop[0]: field \"iconDrag\": template \"Prefabs/Monsters/FireMagic\" lacks "
     "SkillItemDrag on its root"},
    {"monster_without_animations",
     [](const TempContent& c) {
         // An empty list has no index 3, the entry used for the death. The consequence is mild, a
         // death that takes no time, but the test still demands exit code 1, as for each row of
         // the table.
         EditComponent(c, "Prefabs/Monsters/Sprinter.json", "MonterBase", [](json& m) { m["animState"] = json::array(); });
     },
     "Prefabs/Monsters/Sprinter.json: Sprinter: no animState[3] for its death; it will take no time"},
    {"skeleton_left_empty",
     [](const TempContent& c) {
         EditComponent(c, "Prefabs/Plants/ArcherFlowerDrag.json", "SkeletonAnimation", [](json& s) { s["skeleton"] = ""; });
     },
     "Prefabs/Plants/ArcherFlowerDrag.json: ArcherFlowerDrag: field \"skeleton\": names no file; it draws nothing"},
    {"placed_plant_without_its_row_order",
     [](const TempContent& c) { c.Edit("Prefabs/Plants/ArcherFlower.json", [](json& j) { j["components"].erase(2); }); },
     "Prefabs/Plants/ArcherFlower.json: ArcherFlower: no BaseOder; it keeps no row"},
    // A boss and what its kind uses: the battle would only say so when it meets them.
    {"boss_without_health",
     [](const TempContent& c) { c.Edit("Prefabs/Monsters/Warlord.json", [](json& j) { j["components"].erase(2); }); },
     "Prefabs/Monsters/Warlord.json: Warlord: no MonterHealth; it cannot be hurt"},
    {"wizard_without_its_volley",
     [](const TempContent& c) {
         // Leaves one entry, index 0, so the volley's index 1 is absent. The next row keeps index
         // 1 but gives it a name the skeleton lacks, which must be reported differently.
         EditComponent(c, "Prefabs/Monsters/Wizard.json", "BossPhapSu", [](json& b) { b["attackAnims"] = {"attack"}; });
     },
     "Prefabs/Monsters/Wizard.json: Wizard: no attackAnims[1] for its volley; it will take no time"},
    {"wizard_volley_not_in_its_skeleton",
     [](const TempContent& c) {
         EditComponent(c, "Prefabs/Monsters/Wizard.json", "BossPhapSu", [](json& b) { b["attackAnims"][1] = "volleyy"; });
     },
     "Prefabs/Monsters/Wizard.json: Wizard: field \"attackAnims[1]\": \"volleyy\" is no animation of "
     "skeletons/monsters/Wizard; its volley will take no time"},
    {"fire_ball_without_bullet",
     [](const TempContent& c) { c.Edit("Prefabs/Monsters/FireBall.json", [](json& j) { j["components"].erase(0); }); },
     "Prefabs/Monsters/Wizard.json: Wizard: field \"FireBallPr\": template \"Prefabs/Monsters/FireBall\" lacks Bullet "
     "on its root (a fire ball)"},
    {"weapon_hit_without_attack",
     [](const TempContent& c) { c.Edit("Prefabs/Monsters/ChieftainHit.json", [](json& j) { j["components"].erase(0); }); },
     "Prefabs/Monsters/Chieftain.json: Weapon: field \"EffectHit\": template \"Prefabs/Monsters/ChieftainHit\" lacks "
     "MonterAttack on its root (a weapon's hit)"},
    // What each component states it needs of the templates it names, in a template or a scene.
    {"cannon_ball_without_BulletBase",
     [](const TempContent& c) { EditComponent(c, "Prefabs/Cannon/CannonBall.json", "BulletBase", [](json& b) { b["type"] = "BulletMove"; }); },
     "field \"BulletPrefab\": template \"Prefabs/Cannon/CannonBall\" lacks BulletBase on its root (a projectile)"},
    {"fire_rain_without_components",
     [](const TempContent& c) { c.Edit("Prefabs/Monsters/FireMagic.json", [](json& j) { j["components"] = json::array(); }); },
     "Prefabs/Monsters/Wizard.json: Wizard: field \"FireMagicPr\": template \"Prefabs/Monsters/FireMagic\" lacks "
     "MonterAttack on its root (the fire rain)"},
    {"bomb_without_its_area_rule",
     [](const TempContent& c) { c.Edit("Prefabs/Skills/Bomb.json", [](json& j) { j["components"].erase(0); }); },
     "field \"BombPrefab\": template \"Prefabs/Skills/Bomb\" lacks BulletAutoDestroy on its root"},
    {"older_coin_without_GoldDrop",
     [](const TempContent& c) { c.Edit("Prefabs/Coin/GoldDrop.json", [](json& j) { j["components"].erase(0); }); },
     "field \"GoldDropPrefab\": template \"Prefabs/Coin/GoldDrop\" lacks GoldDrop on its root (the coin that rises "
     "from an unfired cannon)"},
    {"template_reference_left_empty",
     [](const TempContent& c) {
         // An empty reference is a different case from a wrong one: the expected text says "names
         // no template" and tells what needs it, instead of "does not exist".
         EditComponent(c, "Prefabs/Plants/ArcherFlower.json", "ArcherFlower", [](json& s) { s["BulletPrefab"] = ""; });
     },
     "Prefabs/Plants/ArcherFlower.json: ArcherFlower: field \"BulletPrefab\": names no template, but ArcherFlower makes a "
     "projectile from it"},
    // A fixed label: a text in each language on a text element.
    {"label_without_its_english",
     [](const TempContent& c) {
         c.Edit("UI/PausePanel.json", [](json& j) {
             for (auto& comp : j["children"][0]["children"][1]["components"])
                 if (comp["type"] == "LanguageTextComponent") comp["EnglishText"] = "";
         });
     },
     "UI/PausePanel.json: Title: field \"EnglishText\": names no text; an English player reads a blank label"},
    {"label_without_a_text_element",
     [](const TempContent& c) {
         c.Edit("UI/PausePanel.json", [](json& j) {
             // Must be a reference; erasing from a copy would leave the template as it was. After
             // erase(i--) the next ++i lands on the entry that moved into the gap. For a match at
             // index 0, i wraps to the largest size_t and ++i brings it back to 0, which is well
             // defined for unsigned numbers.
             auto& comps = j["children"][0]["children"][1]["components"];
             for (size_t i = 0; i < comps.size(); ++i)
                 if (comps[i]["type"] == "Text") comps.erase(i--);
         });
     },
     "UI/PausePanel.json: Title: no Text; it shows nothing"},
    // The panels the game opens and the battle's controller.
    {"panel_template_deleted", [](const TempContent& c) { fs::remove(c.dir() / "UI/MainPanel.json"); },
     "UI/MainPanel.json: the game opens the panel MainPanel from this template, but it does not exist"},
    {"panel_template_without_its_panel",
     [](const TempContent& c) { c.Edit("UI/ShopPanel.json", [](json& j) { j["components"] = json::array(); }); },
     "UI/ShopPanel.json: the panel template carries no ShopPanel on its root"},
    {"battle_scene_without_its_controller",
     [](const TempContent& c) {
         c.Edit("scenes/GameScene.json", [](json& j) {
             // Visits each object and removes each GameScene found. The `contains` test keeps
             // objects that have no components as they are, since `[]` would add an empty key to
             // them.
             for (auto& o : j["objects"])
                 if (o.contains("components"))
                     for (size_t i = 0; i < o["components"].size(); ++i)
                         if (o["components"][i].value("type", "") == "GameScene") o["components"].erase(i--);
         });
     },
     "scenes/GameScene.json: the battle scene carries no GameScene, which runs the battle"},
    {"battle_core_without_its_host",
     [](const TempContent& c) {
         c.Edit("scenes/GameScene.json", [](json& j) {
             // Same walk as the row above, but GameScene stays and only its host goes, so the
             // expected line must name the object that carries GameScene.
             for (auto& o : j["objects"])
                 if (o.contains("components"))
                     for (size_t i = 0; i < o["components"].size(); ++i)
                         if (o["components"][i].value("type", "") == "CurrentFlowHost") o["components"].erase(i--);
         });
     },
     "scenes/GameScene.json: \"GameScene\" carries GameScene but no battle host (CurrentFlowHost), which picks the flow"},
    // What else the game needs.
    {"ui_template",
     [](const TempContent& c) { c.Write("UI/Broken.json", R"({"name": "B", "components": [{"type": "NoSuchThing"}]})"); },
     "UI/Broken.json: B: field \"type\": unknown component \"NoSuchThing\""},
    {"battle_scene_missing", [](const TempContent& c) { fs::remove(c.dir() / "scenes/GameScene.json"); },
     "scenes/GameScene.json: the game loads this scene, but it does not exist"},
    // The language table, and the catalogue texts that are its keys.
    {"language_table_missing", [](const TempContent& c) { fs::remove(c.dir() / "data/language.json"); },
     "data/language.json: missing"},
    {"language_key_twice",
     [](const TempContent& c) { c.Edit("data/language.json", [](json& j) { j["langs"][3]["key"] = j["langs"][1]["key"]; }); },
     "data/language.json: langs[3]: field \"key\": \"plant.sunbloom.info\" is already an earlier entry's key"},
    {"language_text_empty",
     [](const TempContent& c) { c.Edit("data/language.json", [](json& j) { j["langs"][0]["chLang"] = ""; }); },
     "data/language.json: langs[0]: field \"chLang\": must not be empty"},
    {"plant_name_not_in_the_table",
     [](const TempContent& c) { c.Edit("data/plants.json", [](json& j) { j["plants"][2]["name"] = "plant.nope.name"; }); },
     "data/plants.json: plants[2]: field \"name\": \"plant.nope.name\" is no key of data/language.json"},
    {"skill_text_not_in_the_table",
     [](const TempContent& c) { c.Edit("data/shop.json", [](json& j) { j["itemsShop"][4]["noidung"] = "nope"; }); },
     "data/shop.json: itemsShop[4]: field \"noidung\": \"nope\" is no key of data/language.json"},
    // The shops: a tab per catalogue item, entry i holding id i, a board per skin.
    {"shop_tab_missing",
     [](const TempContent& c) { EditComponent(c, "UI/ShopPanel.json", "ShopPanel", [](json& s) { s["skillItems"].erase(6); }); },
     "UI/ShopPanel.json: ShopPanel: field \"skillItems\": no tab for item 6 of data/shop.json"},
    {"shop_tabs_out_of_order",
     [](const TempContent& c) {
         // After the swap entry 1 holds item 2 and entry 2 holds item 1. Both items still have a
         // tab, so only the rule that entry i holds id i is broken, and the line looked for is the
         // one for entry 1.
         EditComponent(c, "UI/ShopPanel.json", "ShopPanel", [](json& s) { std::swap(s["skillItems"][1], s["skillItems"][2]); });
     },
     "UI/ShopPanel.json: ShopPanel: field \"skillItems[1]\": holds item 2; entry 1 must hold item 1"},
    {"skin_without_a_board",
     [](const TempContent& c) {
         c.Edit("scenes/GameScene.json", [](json& j) {
             for (auto& o : j["objects"])
                 for (auto& comp : o["components"])
                     if (comp["type"] == "BoardSkin") comp["boards"].erase(3);
         });
     },
     "scenes/GameScene.json: Board/BoardSkin: field \"boards\": no board for skin 3 of UI/SkinShopPanel.json"},
    {"no_plants", [](const TempContent& c) { c.WriteJson("data/plants.json", {{"plants", json::array()}}); },
     "data/plants.json: field \"plants\": no plants"},
    {"no_monsters",
     [](const TempContent& c) {
         c.WriteJson("data/monsters.json", {{"monters", json::array()}});
     },
     "data/monsters.json: field \"monters\": no monsters"},
    {"band_of_an_unknown_lineup",
     [](const TempContent& c) {
         // The outer braces make the array, the next the band object and the inner ones its key
         // and value pairs. A minWin of 50 is within range, so the lineup's name is the only
         // fault.
         c.Edit("data/levels.json", [](json& j) { j["levels"][0]["bands"] = {{{"lineup", "clever"}, {"minWin", 50}}}; });
     },
     "data/levels.json: levels[0].bands[0]: field \"lineup\": no lineup \"clever\" (auto, sensible, modest, weak)"},
    {"band_upside_down",
     [](const TempContent& c) {
         // 60 and 40 are each valid percentages; only their order is wrong, which the message
         // shows as 40 < 60.
         c.Edit("data/levels.json",
                [](json& j) { j["levels"][2]["bands"] = {{{"lineup", "weak"}, {"minWin", 60}, {"maxWin", 40}}}; });
     },
     "data/levels.json: levels[2].bands[0]: field \"maxWin\": is below minWin (40 < 60)"},
    {"band_beyond_every_battle",
     [](const TempContent& c) {
         c.Edit("data/levels.json", [](json& j) { j["levels"][1]["bands"] = {{{"lineup", "auto"}, {"minWin", 120}}}; });
     },
     "data/levels.json: levels[1].bands[0]: field \"minWin\": must be 0 to 100 (percent), found 120"},
    {"two_bands_for_one_lineup",
     [](const TempContent& c) {
         // The duplicate is reported at the later band, bands[1], and points back to bands[0]. The
         // first band sets no limits, so a repeated lineup counts even when the limits differ.
         c.Edit("data/levels.json",
                [](json& j) { j["levels"][3]["bands"] = {{{"lineup", "auto"}}, {{"lineup", "auto"}, {"maxWin", 50}}}; });
     },
     "data/levels.json: levels[3].bands[1]: field \"lineup\": \"auto\" has a band already (bands[0])"},
    {"no_levels", [](const TempContent& c) { c.WriteJson("data/levels.json", {{"levels", json::array()}}); },
     "data/levels.json: field \"levels\": needs at least 10 levels, found 0"},
};

// Adds no members: the Fault is the only input, and the content copy is made inside the test body,
// so nothing carries over from one case to the next.
class ValidateFaults : public testing::TestWithParam<Fault> {};

TEST_P(ValidateFaults, AreProblemsNamedByPathNeverACrashOrAHang) {
    TempContent content;
    GetParam().spoil(content);
    // `timeout` ends a hung run after 20 seconds with exit code 124, and a crash does not give 1
    // either, so both fail the check of the code below. The single quotes keep spaces in the paths
    // together, but a path must not itself contain a single quote.
    Outcome r = RunCommand("timeout 20 '" + std::string(LANEHOLD_BINARY) + "' validate '" + content.dir().string() + "'");
    // Not fatal, so the search for the line still runs and a failing case shows both results. A
    // code of 0 would mean the fault went unnoticed.
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    // Only standard output is searched; the same text on standard error would not count. Other
    // problem lines may stand beside it, since one fault can show up in several places.
    EXPECT_NE(r.out.find(GetParam().line), std::string::npos) << r.out;
}

// The last argument names each case after its fault, so a single one can be picked with a test
// filter; by default they would be numbered, and the numbers would shift with each inserted row.
INSTANTIATE_TEST_SUITE_P(, ValidateFaults, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder nobody may read. Root reads it anyway, so then the check runs as another user.
TEST(ValidateFolders, AFolderThatCannotBeReadIsAProblem) {
    TempContent content;
    fs::create_directory(content.dir() / "Prefabs/Hidden");
    content.Write("Prefabs/Hidden/X.json", "{}");
    // Comes after the file is written, because with no permissions left an ordinary user could no
    // longer create anything in the folder.
    fs::permissions(content.dir() / "Prefabs/Hidden", fs::perms::none);
    // The trailing space separates the prefix from the quoted binary; for an ordinary user the
    // prefix is empty. setpriv wants to be told what to do with supplementary groups when it
    // changes the group, hence --clear-groups. User 65534 must be able to run the binary and read
    // the rest of the copy.
    std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    Outcome r = RunCommand(as + "'" + std::string(LANEHOLD_BINARY) + "' validate '" + content.dir().string() + "'");
    // Restored before the checks, whatever their result: an ordinary owner could not list or empty
    // the folder without these permissions, so the temporary copy could not be fully deleted.
    fs::permissions(content.dir() / "Prefabs/Hidden", fs::perms::owner_all);
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("Prefabs/Hidden: the folder cannot be read (Permission denied)"), std::string::npos) << r.out;
}

}  // namespace
