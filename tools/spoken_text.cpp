// Prints what the recording of one dictation says, one sentence a line, in
// UTF-8, ready for espeak-ng's SSML input: the program's own sentences with
// the fixes of the pronunciation table and the punctuation said as words.
//
//   spoken_text TABLE 1|2 PAUSE
//
// PAUSE is put on both sides of "virgule" and before "point" (an SSML break).
// Fails, printing nothing, when a fix no longer finds its words.
// Built for the host by tools/make_recordings.sh (content/ is plain C++).
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictation.h"
#include "spoken_text.h"

int main(int argc, char** argv) {
    const std::string_view which = argc == 4 ? argv[2] : "";
    if (which != "1" && which != "2") {
        std::fprintf(stderr, "usage: spoken_text TABLE 1|2 PAUSE\n");
        return 2;
    }
    const int dictation = which == "1" ? 1 : 2;
    std::ifstream table(argv[1]);
    std::vector<nolt::speech::Fix> fixes;
    std::string error;
    if (!table || !nolt::speech::ReadFixes(table, fixes, error)) {
        std::fprintf(stderr, "spoken_text: %s: %s\n", argv[1],
                     table ? error.c_str() : "cannot read it");
        return 1;
    }
    std::string out;
    for (int line = 1; line <= nolt::kLineCount; ++line) {
        std::string sentence = nolt::speech::Utf8(nolt::Sentence(dictation, line));
        if (!nolt::speech::ApplyFixes(sentence, dictation, line, fixes, error)) {
            std::fprintf(stderr, "spoken_text: %s: %s\n", argv[1], error.c_str());
            return 1;
        }
        // One sentence a line is the contract with the script.
        if (sentence.empty() || sentence.find('\n') != std::string::npos) {
            std::fprintf(stderr, "spoken_text: line %d of dictation %d is empty or spans lines\n",
                         line, dictation);
            return 1;
        }
        out += nolt::speech::Dictated(sentence, argv[3]) + ".\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}
