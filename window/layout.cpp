/*
 * Keeps every control's kind, id, position, size, creation text and tab index in one fixed table,
 * checked at compile time, and maps child ids back to answer line numbers.
 */
#include "layout.h"

#include <array>

namespace nolt {
namespace {

using K = ControlKind;

// Rows stand in tab order, not name order: Text1 is tab 1 but Text2 is tab 6, after the four
// buttons, so a line's number comes from its id, never from its row.
constexpr std::array<ControlSpec, 20> kControls{{
    // name        kind        id                left   top   width height  text at creation      tab
    {L"Label1",   K::Label,    kLabelId + 1,        0,    0,  8055, 1335, nullptr,                0},  // the instructions
    {L"Text1",    K::TextBox,  kTextId + 1,       120, 1920, 10695,  405, L"Text1",               1},
    {L"Command1", K::Button,   kCommandId + 1,   5040, 6840,   975,  735, L"Löschen",             2},
    {L"Command2", K::Button,   kCommandId + 2,   6360, 6840,   975,  735, L"Ende",                3},
    {L"Command3", K::Button,   kCommandId + 3,    960, 6960,  1095,  495, L"Lösung dictée1",      4},
    {L"Command4", K::Button,   kCommandId + 4,   2160, 6960,  1095,  495, L"Lösung dictée2",      5},
    {L"Text2",    K::TextBox,  kTextId + 2,       120, 2400, 10695,  405, L"Text2",               6},
    {L"Text3",    K::TextBox,  kTextId + 3,       120, 2880, 10695,  405, L"Text3",               7},
    {L"Text4",    K::TextBox,  kTextId + 4,       120, 3360, 10695,  405, L"Text4",               8},
    {L"Text5",    K::TextBox,  kTextId + 5,       120, 3840, 10695,  405, L"Text5",               9},
    {L"Text6",    K::TextBox,  kTextId + 6,       120, 4320, 10695,  405, L"Text6",              10},
    {L"Text7",    K::TextBox,  kTextId + 7,       120, 4800, 10695,  405, L"Text7",              11},
    {L"Text8",    K::TextBox,  kTextId + 8,       120, 5280, 10695,  405, L"Text8",              12},
    {L"Text9",    K::TextBox,  kTextId + 9,       120, 5760, 10695,  405, L"Text9",              13},
    {L"Label2",   K::Label,    kLabelId + 2,     8880,    0,   495,  495, L"nolt1",              14},
    {L"Label3",   K::Label,    kLabelId + 3,     8880,  600,   495,  495, L"nolt2",              15},
    {L"Label4",   K::Label,    kLabelId + 4,     8880, 1200,   615,  255, L"",                   16},
    {L"Text10",   K::TextBox,  kTextId + 10,      120, 6240, 10695,  495, L"Text10",             17},
    {L"OLE1",     K::Recording, kRecordingId + 1, 9720,    0,   735,  495, L"nolt.wav",           18},
    {L"OLE2",     K::Recording, kRecordingId + 2, 9720,  600,   735,  495, L"zu.wav",             19},
}};

// Tab follows creation order, so the rows must stand in tab-index order.
static_assert([] {
    // The lambda runs at compile time, so any row whose tab index differs from its position stops
    // the build.
    for (size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].tabIndex != static_cast<int>(i)) return false;
    return true;
}());

}  // namespace

std::span<const ControlSpec> ControlTable() { return kControls; }

int AnswerLineOf(int id) {
    const int line = id - kTextId;
    return line >= 1 && line <= 10 ? line : 0;
}

}  // namespace nolt
