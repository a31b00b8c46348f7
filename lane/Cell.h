#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"

// One grid square of the board: the target of plant cards and the holder of the occupied mark.
// Its object also carries a trigger box collider; a disabled collider keeps the cell from being planted.
class Cell : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Cell)

    enum class ObjectType : int32_t { NONE = 0, Cell = 1, Plant = 2 };

    int id = 0;
    int row = 0;
    int colum = 0;
    ObjectType type = ObjectType::Cell;
    bool hasPlant = false;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    ObjectType Type() const { return type; }
    void Type(ObjectType value) { type = value; }
    int Row() const { return row; }
    void Row(int value) { row = value; }
    int Colum() const { return colum; }
    void Colum(int value) { colum = value; }
    bool HasPlant() const { return hasPlant; }
    void HasPlant(bool value) { hasPlant = value; }

    // Free for a plant: the collider is enabled and nothing stands here.
    bool AcceptsPlant() const;

    void Fields(engine::FieldVisitor& v) override;
};

ENGINE_ENUM_NAMES(Cell::ObjectType, "NONE", "Cell", "Plant");
