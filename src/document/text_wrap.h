#pragma once

#include <QtGlobal>
#include <string_view>

// The key-text box's one wrapping rule, for a single paragraph (the text between
// two CR LF). A paragraph of at most `width` characters is one display line; a
// longer one is cut into display lines, each the longest prefix of at most `width`
// characters that ends just after or just before a blank, or exactly `width`
// characters where the first `width` hold no such place. Nothing is dropped: the
// display lines laid end to end are the paragraph.
namespace text_wrap {

// True for the characters a display line may be cut beside.
inline bool isBlank(char ch) {
    return ch == ' ';
}

// The length of the first display line of `rest` (the unwrapped remainder of a
// paragraph) at a row width of `width` >= 1 characters.
qsizetype firstLineLength(std::string_view rest, int width);

} // namespace text_wrap
