#pragma once
#include "plants/ShooterPlant.h"

// Lobs a poison shot and, 1.4 s later, re-aims it at where its target will be and sends it down.
class PosionDefFlower : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(PosionDefFlower)
    PosionDefFlower() : ShooterPlant({0.5f, 0.0}) {}

    engine::ObjRef Expo;
    // The monster part the last successful line test found.
    engine::ObjRef target;

    void Fields(engine::FieldVisitor& v) override;
    bool FindZombie() override;
    engine::Routine MakeBullet() override;

    static constexpr double kAimAfter = 1.4;
};
