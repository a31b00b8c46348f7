#pragma once
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Refs.h"

// The battle skill items: one shared catalogue; after ordering, a skill's id equals its position.
class DataShop {
public:
    struct ItemShop {
        std::string name;
        int id = 0;
        std::string noidung;
        int gia = 0;
        engine::SpriteRef icon;
        engine::TemplateRef iconDrag;
        engine::TemplateRef itemShop;

        void Fields(engine::FieldVisitor& v) {
            v("name", name)("id", id)("noidung", noidung)("gia", gia)("icon", icon)("iconDrag", iconDrag)("itemShop",
                                                                                                       itemShop);
        }
    };

    std::vector<ItemShop> itemsShop;

    void Fields(engine::FieldVisitor& v) { v("itemsShop", itemsShop); }
    // Stable, by id ascending; the new order stays for the rest of the run.
    void OrderById();
};
