#pragma once

namespace engine {
class Object;
}

// A collider part of a monster or boss (a body area, a shield), placed two levels below the monster's
// root. Projectiles meet the parts but aim at the root; the parts' own classes live with the monsters.
class MonterPart {
public:
    virtual ~MonterPart() = default;
};

// The monster or boss that a hit collider belongs to: the object two levels above a part, else the
// object itself. Projectiles aim at its height; the lobbing shooter reads its speed.
engine::Object& MonterRootOf(engine::Object& hit);
