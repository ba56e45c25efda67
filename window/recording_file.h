// Puts an embedded recording where the platform's player can open it.
#pragma once

#include <windows.h>

#include <string>

namespace nolt {

// The path of a file named `fileName` that holds exactly the WAV resource,
// in a folder that this run made new in the user's temporary folder; empty
// when that cannot be done. Called before every play: a copy that has gone
// or changed since is written afresh. Never writes into, through or over
// anything that this run did not make, and writes nothing where the path
// would be too long to hand over.
std::wstring RecordingCopy(HINSTANCE instance, int resource, const wchar_t* fileName);

}  // namespace nolt
