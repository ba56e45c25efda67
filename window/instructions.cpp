/*
 * Builds the instruction text two ways from one table of paragraphs: padded with runs of blanks,
 * or broken into separate lines with CRLF.
 */
#include "instructions.h"

namespace nolt {
namespace {

struct Paragraph {
    std::wstring_view text;
    // Count of blanks appended after this paragraph; the last paragraph has none, so the padded
    // text ends on its final word.
    size_t blanksAfter;
};

constexpr Paragraph kParagraphs[] = {
    {L"Diktate für Fortgeschrittene: Hören  --  Schreiben", 53},
    {L"Die diktierten Satzzeichen nicht vergessen!", 64},
    {L"In jeder Zeile steht nur ein Satz. Neue Zeile nach Punkt (point). Leerzeichen nach "
     L"'virgule'( Komma) und 'point virgule'(Strichpunkt).",
     42},
    {L"Die Wave-icons mit Doppelklick öffnen.", 0},
};

}  // namespace

std::wstring InstructionText() {
    std::wstring text;
    for (const Paragraph& p : kParagraphs) {
        text += p.text;
        text.append(p.blanksAfter, L' ');
    }
    return text;
}

std::wstring InstructionLabelText() {
    std::wstring text;
    for (const Paragraph& p : kParagraphs) {
        // The break goes only between paragraphs, so the label text neither starts nor ends with a
        // line break.
        if (!text.empty()) text += L"\r\n";
        text += p.text;
    }
    return text;
}

}  // namespace nolt
