#pragma once
#include <string>
#include <vector>

class Catalogues;

namespace engine {
class Resources;
}

// What the shops need of the content: the item shop holds one tab per item of the shop catalogue, the
// tab of item i as its entry i; every skin of the skin shop, entry i being skin i, has a board in the
// battle scene's BoardSkin. Appends one line per problem ("<file>: <object>: field \"<name>\": <what>").
void CheckShopContent(engine::Resources& files, const Catalogues& catalogues, std::vector<std::string>& problems);
