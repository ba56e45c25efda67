// A recording box: shows a sound-file icon and, on a double-click, hands its
// recording to the platform's player for WAV files.
#pragma once

#include <windows.h>

namespace nolt {

// Window class of the boxes; a box's window text names its recording
// ("nolt.wav" or "zu.wav").
inline constexpr wchar_t kRecordingBoxClass[] = L"NoltRecording";

void RegisterRecordingBoxClass(HINSTANCE instance);

}  // namespace nolt
