#pragma once

// Characters of a text from outside that must not reach a terminal or another program raw:
// controls that move the cursor, ring or end a line (C0, DEL, C1, the line and paragraph
// separators) and the bidi overrides and isolates that turn the text after them around.
namespace ui {

constexpr bool steuerzeichen(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace ui
