#pragma once
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Refs.h"

// The plant kinds: one shared catalogue, read by position.
class DataPlants {
public:
    struct Plant {
        std::string name;
        int id = 0;
        int health = 0;
        int damage = 0;
        float delay = 0;
        std::string info;
        std::string powerInfo;
        std::string soulInfo;
        int price = 0;
        int levelUnlock = 0;
        engine::SpriteRef icon;
        engine::SpriteRef imageInfo;
        engine::SpriteRef iconLock;
        engine::SpriteRef iconSelected;
        engine::TemplateRef plant;
        engine::TemplateRef PlantTemp;
        engine::TemplateRef PlantPrefab;

        void Fields(engine::FieldVisitor& v);
    };

    std::vector<Plant> plants;

    void Fields(engine::FieldVisitor& v) { v("plants", plants); }
    // Stable, by id ascending; the new order stays for the rest of the run.
    void OrderById();
};
