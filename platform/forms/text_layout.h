#pragma once
// How the engine lays a text out in cells, for the engine's own controls and for a window that
// draws text of its own (the help window) the same way.

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Wraps a text at blanks and CR (a LF after a CR, or alone, also breaks) into lines of at
// most `width` characters; a word longer than the width is cut. At most maxRows lines
// (maxRows < 0: all).
std::vector<std::string> WrapText(std::string_view text, int width, int maxRows = -1);

// The upper case of an ASCII letter; any other byte as it is (access keys and list order).
int UpperAscii(int ch);

}  // namespace forms
