#pragma once
#include <array>

// Every sound the game plays by name, for its callers and for the content check, which makes sure
// each one is shipped and plays.
struct GameSounds {
    static constexpr const char* BGM = "Sounds/BGM";
    static constexpr const char* Button = "Sounds/Button";
    static constexpr const char* Win = "Sounds/Win";
    static constexpr const char* Lost = "Sounds/Lost";
    static constexpr const char* Bell = "Sounds/Bell";
    static constexpr const char* MonkSpawn = "Sounds/MonkSpawn";  // a sun collected
    static constexpr const char* MonterDie = "Sounds/MonterDie";
    static constexpr const char* PlantDie = "Sounds/PlantDie";
    static constexpr const char* FDBtn = "Sounds/FDBtn";
    static constexpr const char* Plant = "Sounds/Plant";
    static constexpr const char* Shoot = "Sounds/Shoot";
    static constexpr const char* Hit = "Sounds/Hit";
    static constexpr const char* Explosion = "Sounds/Explosion";
    static constexpr const char* BossAttack = "Sounds/BossAttack";
    static constexpr const char* Skill = "Sounds/Skill";

    static constexpr std::array all = {BGM,       Button,    Win,   Lost,  Bell, MonkSpawn,  MonterDie, PlantDie,
                                       FDBtn,     Plant,     Shoot, Hit,   Explosion, BossAttack, Skill};
};
