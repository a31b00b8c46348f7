#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text from a scenario or the file system shown inside a one-line error: control characters, NUL and
// DEL become escapes (\n, \t, \x00 ...), and beyond `limit` bytes the text is cut (at a character
// boundary) and ends in "...".
std::string Shown(std::string_view text, size_t limit = 80);

// A whole error line made safe to print as one line: the same escapes, cut at a generous length.
std::string OneLine(std::string_view text);
