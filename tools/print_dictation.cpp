// Prints one dictation's ten sentences, one a line, in UTF-8, straight from
// the program's own texts, so that the recordings are read from the same
// constants the exercise checks against.
//
//   print_dictation 1|2
//
// Built for the host by tools/make_recordings.sh (content/ is plain C++).
#include <cstdio>
#include <string>
#include <string_view>

#include "dictation.h"

namespace {

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view which = argc == 2 ? argv[1] : "";
    if (which != "1" && which != "2") {
        std::fprintf(stderr, "usage: print_dictation 1|2\n");
        return 2;
    }
    const int dictation = which == "1" ? 1 : 2;
    for (int line = 1; line <= nolt::kLineCount; ++line) {
        const std::string text = Utf8(nolt::Sentence(dictation, line));
        // One sentence per line is the contract with the script.
        if (text.empty() || text.find('\n') != std::string::npos) {
            std::fprintf(stderr, "print_dictation: line %d of dictation %d is "
                                 "empty or spans lines\n", line, dictation);
            return 1;
        }
        std::printf("%s\n", text.c_str());
    }
    return 0;
}
