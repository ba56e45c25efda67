// The complete solution of a dictation, as the solution buttons show it.
#pragma once

#include <string>

namespace nolt {

// Dictation 1: "ok=" and each sentence after a lone carriage return.
// Dictation 2: its stored run-together text, unchanged.
std::u16string SolutionText(int dictation);

}  // namespace nolt
