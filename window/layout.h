// The window's controls as one table, in twips from the client area's
// top-left corner, in tab order.
#pragma once

#include <span>

namespace nolt {

enum class ControlKind { Label, TextBox, Button, Recording };

struct ControlSpec {
    const wchar_t* name;  // Text1, Command1, Label1, OLE1 ...
    ControlKind kind;
    int id;               // child window id
    int left, top, width, height;
    const wchar_t* text;  // caption, or text at creation; nullptr: the instructions
    int tabIndex;
};

// Ids: answer line N is kTextId + N, button N kCommandId + N, and so on.
// None is 1 or 2, which the dialog keys Enter and Escape would send.
inline constexpr int kTextId = 100;
inline constexpr int kCommandId = 200;
inline constexpr int kLabelId = 300;
inline constexpr int kRecordingId = 400;

inline constexpr int kClientWidthTwips = 10965;
inline constexpr int kClientHeightTwips = 7950;

// Rows ordered by tab index: creation order is the order Tab follows.
std::span<const ControlSpec> ControlTable();

// Line number 1..10 of an answer line's id, or 0.
int AnswerLineOf(int id);

}  // namespace nolt
