/*
 * Only registers the component; the header chooses the panel it opens.
 */
#include "ui/shop/FDScene.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(FDScene)
