// The German instructions at the top of the window.
#pragma once

#include <string>
#include <string_view>

namespace nolt {

// The four paragraphs joined by runs of blanks (424 characters): each run
// fills the rest of its line where the label's word wrap drops blanks at a
// line end.
std::wstring InstructionText();

// What the label shows: the same paragraphs, each on a line of its own. Not
// every word wrap drops blanks at a line end, so the breaks are made here.
std::wstring InstructionLabelText();

}  // namespace nolt
