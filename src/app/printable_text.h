#pragma once

#include <string>
#include <string_view>

namespace app {

// A stored or shown text as the program prints it: one line that cannot drive the terminal.
// Control characters are written as escapes (\n, \t, \r, \e, \xNN), as are the C1 controls and the
// characters that break or reorder a line (\u{2028}, \u{202e}, ...); bytes that are not UTF-8
// become \xNN, and a backslash is doubled so that every escape reads back one way. Any other text,
// UTF-8 included, stands as it is. Only the print is escaped: what a script compares is the value.
std::string Printable(std::string_view text);

}  // namespace app
