// nolt: dictations for advanced learners of French, one window.
#include <windows.h>

#include "exercise_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    nolt::ExerciseWindow window;
    if (!window.Create(instance)) return 1;
    window.Show(showCommand);
    return nolt::RunMessageLoop(window.Handle());
}
