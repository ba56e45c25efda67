// Resource ids shared by nolt.rc and the code.
#pragma once

#define IDI_NOLT 1       // application and window icon
#define IDI_WAVE 2       // sound-file icon of the recording boxes
#define IDR_NOLT_WAV 10  // dictation 1 read aloud
#define IDR_ZU_WAV 11    // dictation 2 read aloud
