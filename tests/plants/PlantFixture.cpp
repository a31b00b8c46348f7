#include "PlantFixture.h"

#include "engine/ComponentRegistry.h"

using planttest::RowProbe;
LANEHOLD_REGISTER_COMPONENT(RowProbe)
