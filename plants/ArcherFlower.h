#pragma once
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "plants/ShooterPlant.h"

// Shooter that looks past everything on its line for a monster of its own row.
class ArcherFlower : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(ArcherFlower)
    ArcherFlower() : ShooterPlant({0.7f, 0.0}) {}

    // Every collider on the line, in the order the physics engine returns them: true at the first
    // one tagged "Zombies" whose BaseOder row is the plant's own.
    bool FindZombie() override;

private:
    // Reused between calls: the test runs every frame while a ready archer sees nothing.
    std::vector<engine::RaycastHit2D> hits_;
};
