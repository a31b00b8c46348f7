/*
 * Sorts the shop items by id in place, using the shared template.
 */
#include "data/DataShop.h"

#include "data/OrderById.h"

void DataShop::OrderById() { ::OrderById(itemsShop); }
