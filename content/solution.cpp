#include "solution.h"

#include "dictation.h"

namespace nolt {

std::u16string SolutionText(int dictation) {
    if (dictation == 2) return std::u16string(StoredSolution2());

    // A lone CR, no LF: the message box starts a new line on it.
    std::u16string text = u"ok=";
    for (std::u16string_view sentence : DictationOf(1).sentences) {
        text += u'\r';
        text += sentence;
    }
    return text;
}

}  // namespace nolt
