#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Refs.h"

// The monsters and bosses: one shared catalogue, read by position as authored.
class DataMonter {
public:
    // Fixed 32-bit base: any stored number is a valid value, so a bad one can be reported, not misread.
    enum class Type : int32_t { Monter = 0, Boss = 1 };

    struct Monter {
        std::string name;
        int id = 0;
        Type type = Type::Monter;
        std::string info;
        int healthBasic = 0;
        int damageBasic = 0;
        float delayAttack = 0;
        float speedBasic = 0;
        engine::TemplateRef prefab;

        void Fields(engine::FieldVisitor& v);
    };

    std::vector<Monter> monters;

    void Fields(engine::FieldVisitor& v) { v("monters", monters); }
};

ENGINE_ENUM_NAMES(DataMonter::Type, "Monter", "Boss");
