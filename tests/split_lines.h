// Splits a text at every occurrence of one character (a solution text at its
// carriage returns); n separators give n + 1 pieces.
#pragma once

#include <string>
#include <vector>

namespace nolt::test {

template <class Char>
std::vector<std::basic_string<Char>> SplitAt(const std::basic_string<Char>& text, Char separator) {
    std::vector<std::basic_string<Char>> pieces;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::basic_string<Char>::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace nolt::test
