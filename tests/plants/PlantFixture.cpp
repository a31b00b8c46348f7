/*
 * Makes the row probe known to the engine, so that the tests' prefabs can name it.
 */
#include "PlantFixture.h"

#include "engine/ComponentRegistry.h"

using planttest::RowProbe;
ENGINE_REGISTER_COMPONENT(RowProbe)
