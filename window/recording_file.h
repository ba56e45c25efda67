// Puts an embedded recording where the platform's player can open it.
#pragma once

#include <windows.h>

#include <string>

namespace nolt {

// Writes the WAV resource byte for byte as `fileName` into a folder that this
// run creates new in the user's temporary folder, once per run, and returns
// its path; empty when that cannot be done. Never overwrites or follows
// anything that was there before.
std::wstring WriteRecordingFile(HINSTANCE instance, int resource, const wchar_t* fileName);

}  // namespace nolt
