#pragma once

namespace engine {
class Object;
}

// The monster or boss that a hit collider belongs to: the object two levels above a part (one that
// carries a Body or a Seld), else the object itself. Projectiles aim at its height; the lobbing
// shooter reads its speed.
engine::Object& MonterRootOf(engine::Object& hit);
