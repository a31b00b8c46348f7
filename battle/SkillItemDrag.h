#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class Engine;
}  // namespace engine

// The figure a skill card drags over the board. Its trigger collider finds the candidates on the skill's
// target layer; the one entered last among those still overlapped is the target, enlarged a little
// when it becomes the target by entering.
class SkillItemDrag : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(SkillItemDrag)

    engine::ObjRef targetObject;
    std::vector<engine::ObjRef> tempsObject;  // candidates overlapped, in the order they were entered
    int id = 0;
    int row = 0;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    int Row() const { return row; }
    void Row(int value) { row = value; }

    // The layer skill `id` picks its target on: "Plants" for the plant skills, "All" for the cannon
    // reload, "Zombies" for the bomb and the thunder; -1 for any other id.
    static int TargetLayer(engine::Engine& engine, int id);

    // The sorting order of the figure's skeleton renderer.
    void SetOder(int oder);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // The figure going (let go of) leaves whatever it still overlaps.
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) override;

    // The target's scale while highlighted.
    static constexpr float kHighlight = 1.1f;
};
