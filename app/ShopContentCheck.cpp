/*
 * Compares the two shop panel templates with the data behind them, reading the files as plain JSON
 * instead of building objects. Shop matches the item panel with the shop catalogue in both
 * directions; Skins matches the skin panel with the boards listed in the battle scene. Both get
 * the panel's ids from EntryIds, which keeps one slot per listed entry so that positions survive
 * an unusable one, and then pass them to InOrder. Findings go to the caller's list, and a panel
 * that cannot be read ends only its own check.
 */
#include "app/ShopContentCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/Catalogues.h"
#include "engine/Resources.h"

namespace {

using json = nlohmann::json;

constexpr const char* kShopFile = "UI/ShopPanel.json";
constexpr const char* kSkinShopFile = "UI/SkinShopPanel.json";
constexpr const char* kBattleFile = "scenes/GameScene.json";

// A component's class: "type", or "component" where "type" is one of its fields.
std::string ClassOf(const json& c) {
    // `component` has to be tried first: {"component": "SkinItem", "type": "rare"} must give
    // SkinItem, not rare. If neither is a string the result is empty and matches none of the
    // classes asked for here.
    if (auto it = c.find("component"); it != c.end() && it->is_string()) return it->get<std::string>();
    if (auto it = c.find("type"); it != c.end() && it->is_string()) return it->get<std::string>();
    return {};
}

// The first match wins. The result points into the caller's JSON and lives no longer than that
// document.
const json* ComponentOf(const json& node, const std::string& cls) {
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const json& c : *it)
            if (c.is_object() && ClassOf(c) == cls) return &c;
    return nullptr;
}

// The node at `path` ("Form/Tabs/Tab0") below `root`, or null.
const json* NodeAt(const json& root, const std::string& path) {
    const json* at = &root;
    // For "Form/Tab" (8 characters) the passes take Form from 0 and Tab from 5; then `from` is 9
    // and the loop ends. An empty path still makes one pass, looking for a child with an empty
    // name, so it does not return the root.
    for (size_t from = 0; from <= path.size();) {
        size_t slash = std::min(path.find('/', from), path.size());
        std::string name = path.substr(from, slash - from);
        // The scan goes on after a match, so the last of several children with the same name is
        // taken.
        const json* next = nullptr;
        if (auto it = at->find("children"); it != at->end() && it->is_array())
            for (const json& child : *it)
                if (child.is_object() && child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
        from = slash + 1;
    }
    return at;
}

// Borrows the resources and the problem list for the length of one CheckShopContent call and owns
// neither.
struct Check {
    engine::Resources& files;
    std::vector<std::string>& problems;

    void Problem(const std::string& file, const std::string& where, const std::string& field, const std::string& what) {
        problems.push_back(file + ": " + where + ": field \"" + field + "\": " + what);
    }

    // The ids of the entries a panel's list names, in list order (none where an entry is unusable,
    // which is a problem line of its own); nullopt when the panel cannot be read at all.
    std::optional<std::vector<std::optional<int>>> EntryIds(const char* file, const char* panel, const char* list,
                                                           const char* entry) {
        const json* root = files.LoadJson(file);
        if (!root) {
            problems.push_back(std::string(file) + ": the shops need this template, but it cannot be read");
            return std::nullopt;
        }
        // Looks at the root alone: a panel component on a child does not count.
        const json* comp = ComponentOf(*root, panel);
        if (!comp) {
            Problem(file, root->value("name", "(root)"), "type", std::string("the root carries no ") + panel);
            return std::nullopt;
        }
        auto it = comp->find(list);
        if (it == comp->end() || !it->is_array()) {
            Problem(file, panel, list, "expected the list of its entries");
            return std::nullopt;
        }
        std::vector<std::optional<int>> ids;
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string field = std::string(list) + "[" + std::to_string(i) + "]";
            const json& path = (*it)[i];
            const json* node = path.is_string() ? NodeAt(*root, path.get<std::string>()) : nullptr;
            const json* e = node ? ComponentOf(*node, entry) : nullptr;
            // The slot is added before the entry is judged and stays nullopt when a branch below
            // reports a problem, so ids[i] keeps meaning list entry i.
            ids.emplace_back();
            if (!node) Problem(file, panel, field, "names no object of the template");
            else if (!e) Problem(file, path.get<std::string>(), "type", std::string("the entry carries no ") + entry);
            else if (!e->contains("id") || !(*e)["id"].is_number_integer())
                Problem(file, path.get<std::string>(), "id", "expected a whole number");
            else ids.back() = (*e)["id"].get<int>();
        }
        return ids;
    }

    // Entry i must hold id i: the panels use an id as the entry's index.
    void InOrder(const char* file, const char* panel, const char* list, const std::vector<std::optional<int>>& ids,
                 const char* what) {
        // An empty slot has its own line already and is passed over. Ids 0, 2, 1 give a line for
        // entry 1 and one for entry 2; ids 0, 0 give one for entry 1, so a duplicate is caught
        // here as well.
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] && *ids[i] != static_cast<int>(i))
                Problem(file, panel, std::string(list) + "[" + std::to_string(i) + "]",
                        "holds " + std::string(what) + " " + std::to_string(*ids[i]) + "; entry " +
                            std::to_string(i) + " must hold " + what + " " + std::to_string(i));
    }

    void Shop(const Catalogues& catalogues) {
        auto ids = EntryIds(kShopFile, "ShopPanel", "skillItems", "SkillItemInfo");
        if (!ids) return;
        InOrder(kShopFile, "ShopPanel", "skillItems", *ids, "item");
        std::vector<int> items;
        for (const auto& item : catalogues.shop.itemsShop) items.push_back(item.id);
        // Tabs 0, 1, 2 are in order, yet with items 0 and 1 in the catalogue entry 2 has nothing
        // to sell; only this loop finds that.
        for (size_t i = 0; i < ids->size(); ++i)
            if ((*ids)[i] && std::find(items.begin(), items.end(), *(*ids)[i]) == items.end())
                Problem(kShopFile, "ShopPanel", "skillItems[" + std::to_string(i) + "]",
                        "holds item " + std::to_string(*(*ids)[i]) + ", which " + Catalogues::kShopFile + " lacks");
        // The opposite case: tabs 0, 1 with items 0, 1, 2 lack a tab for item 2. An unusable entry
        // counts as no tab, so its item can be reported here in addition to the line from
        // EntryIds.
        for (int id : items)
            if (std::find(ids->begin(), ids->end(), std::optional<int>(id)) == ids->end())
                Problem(kShopFile, "ShopPanel", "skillItems",
                        "no tab for item " + std::to_string(id) + " of " + Catalogues::kShopFile);
    }

    void Skins() {
        auto ids = EntryIds(kSkinShopFile, "SkinShopPanel", "skinItems", "SkinItem");
        if (!ids) return;
        InOrder(kSkinShopFile, "SkinShopPanel", "skinItems", *ids, "skin");
        const json* scene = files.LoadJson(kBattleFile);
        // Searched among the scene's top-level objects, not their children; if several carry
        // BoardSkin, the last one is used.
        const json* boardSkin = nullptr;
        std::string where;
        if (scene)
            if (auto it = scene->find("objects"); it != scene->end() && it->is_array())
                for (const json& o : *it)
                    if (const json* c = o.is_object() ? ComponentOf(o, "BoardSkin") : nullptr) {
                        boardSkin = c;
                        where = o.value("name", "");
                    }
        // A scene that could not be loaded ends here too, since boardSkin is then still null.
        if (!boardSkin) {
            problems.push_back(std::string(kBattleFile) + ": no object carries BoardSkin, so no skin of " +
                               kSkinShopFile + " changes the board");
            return;
        }
        // A missing field counts as an empty list, so each usable skin id is then reported. With
        // two named boards, skins 0 and 1 pass and skin 2 gets a line.
        const json boards = boardSkin->value("boards", json::array());
        if (!boards.is_array()) return;  // the scene check says what is wrong with the field
        // Whether each named board exists is the scene check's: a sprite field's file is checked there.
        for (const auto& id : *ids)
            if (id && (*id < 0 || static_cast<size_t>(*id) >= boards.size() || !boards[static_cast<size_t>(*id)].is_string() ||
                       boards[static_cast<size_t>(*id)].get<std::string>().empty()))
                Problem(kBattleFile, where + "/BoardSkin", "boards",
                        "no board for skin " + std::to_string(*id) + " of " + kSkinShopFile);
    }
};

}  // namespace

void CheckShopContent(engine::Resources& files, const Catalogues& catalogues, std::vector<std::string>& problems) {
    Check check{files, problems};
    // The two checks share only the problem list, so the skins are examined whatever the item shop
    // turned up.
    check.Shop(catalogues);
    check.Skins();
}
