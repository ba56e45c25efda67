// Puts an embedded recording where the platform's player can open it.
#pragma once

#include <windows.h>

#include <string>

namespace nolt {

// The path of a file named `fileName` that holds exactly the WAV resource,
// in a folder that this run made new in the user's temporary folder; empty
// when that cannot be done. Called before every play: where that path no
// longer opens the very folder and file this run wrote, with the recording's
// bytes, a fresh copy goes into a fresh folder and the old one is left as it
// is. Deletes nothing, writes only files it creates in folders it created,
// never through a link, and nothing where the path would be too long to hand
// over.
std::wstring RecordingCopy(HINSTANCE instance, int resource, const wchar_t* fileName);

}  // namespace nolt
