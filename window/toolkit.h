// The few window-toolkit services that the handlers use, over plain Win32.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace nolt {

// A text as wchar_t, which is UTF-16 on Windows: code units carry over one to one.
std::wstring Wide(std::u16string_view text);

// The whole current text of a box, every character as the box holds it.
std::u16string GetText(HWND box);

// Replaces the whole text of a box. An edit control notifies EN_CHANGE from
// inside this call, so the box's Change handler has run when it returns.
void SetText(HWND box, std::u16string_view text);

// The program's one kind of message box: the text, OK only, no icon, modal,
// caption "nolt". A lone carriage return in the text starts a new line.
void InfoBox(HWND owner, std::u16string_view text);

// Ends the program at once: no further message or handler runs.
[[noreturn]] void End();

// Twips (1/1440 inch) to pixels at the display's resolution.
int TwipsToPixels(int twips);

// Owns a GDI object and deletes it when it goes.
struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiDeleter>;

// A font at a size in hundredths of a point (975 = 9.75 pt).
UniqueFont MakeFont(const wchar_t* face, int centiPoints, int weight);

}  // namespace nolt
