// Passes espeak-ng's phoneme stream for one sentence on to mbrola with ɥ
// said as fr1's H (tools/phonemes.h).
//
//   phonemes 1|2 LINE <espeak.pho >mbrola.pho
//
// Fails, printing nothing, when the y + i of the stream are not exactly the
// listed words of that sentence. Built for the host by
// tools/make_recordings.sh.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "dictation.h"
#include "phonemes.h"

int main(int argc, char** argv) {
    const std::string_view which = argc == 3 ? argv[1] : "";
    int line = 0, read = 0;
    if ((which != "1" && which != "2") || std::sscanf(argv[2], "%d%n", &line, &read) != 1 ||
        argv[2][read] != '\0' || line < 1 || line > nolt::kLineCount) {
        std::fprintf(stderr, "usage: phonemes 1|2 LINE <espeak.pho >mbrola.pho\n");
        return 2;
    }
    std::string pho{std::istreambuf_iterator<char>(std::cin), {}};
    std::string error;
    if (!nolt::speech::RewriteGlides(pho, which == "1" ? 1 : 2, line, error)) {
        std::fprintf(stderr, "phonemes: %s\n", error.c_str());
        return 1;
    }
    std::fputs(pho.c_str(), stdout);
    return 0;
}
