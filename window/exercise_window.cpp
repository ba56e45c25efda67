/*
 * Creates the exercise's main window, builds its child controls from a control table, and routes
 * their notifications to handlers. WindowProc attaches the ExerciseWindow object on WM_NCCREATE
 * and forwards every later message to HandleMessage; WM_CREATE then creates the controls and
 * empties the answer lines. A change in an answer line runs that line's check and shows one "bien"
 * box per match, while button clicks are looked up in kClickBindings. The window remembers its
 * focused child across deactivation, and RunMessageLoop passes messages through IsDialogMessageW
 * so that Tab moves between controls.
 */
#include "exercise_window.h"

#include "instructions.h"
#include "layout.h"
#include "line_check.h"
#include "recording_box.h"
#include "resource.h"
#include "solution.h"

namespace nolt {
namespace {

constexpr wchar_t kClassName[] = L"nolt";
constexpr wchar_t kCaption[] = L"dictées par L.Tarvek, StD am Kestrow-Gymnasium in Felmingen";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

constexpr COLORREF kInstructionColour = RGB(192, 0, 192);
constexpr COLORREF kInstructionBackground = RGB(224, 224, 224);

struct KindTraits {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

// Maps a control kind to its window class and styles; a kind the switch does not list falls back
// to a value-initialised set with no class name.
KindTraits TraitsOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::TextBox:
            return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::Recording:
            return {kRecordingBoxClass, WS_TABSTOP, 0};
    }
    return {};
}

}  // namespace

// Command calls every binding whose id matches the clicked button, so two entries with the same id
// would both run.
const ExerciseWindow::ClickBinding ExerciseWindow::kClickBindings[] = {
    {kCommandId + 1, &ExerciseWindow::ClearAnswerLines},  // "Löschen"
    {kCommandId + 2, &ExerciseWindow::EndProgram},        // "Ende"
    {kCommandId + 3, &ExerciseWindow::ShowSolution1},     // "Lösung dictée1"
    {kCommandId + 4, &ExerciseWindow::ShowSolution2},     // "Lösung dictée2"
};

// Passing this as the creation parameter lets WindowProc store hwnd_ while CreateWindowExW is
// still running, so the return value tells whether that happened.
bool ExerciseWindow::Create(HINSTANCE instance) {
    RegisterRecordingBoxClass(instance);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_NOLT));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_NOLT), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);  // fails harmlessly when already registered

    // The client size in twips is converted to pixels, then AdjustWindowRectEx grows the rectangle
    // by the frame and caption so that the client area itself gets that size.
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    CreateWindowExW(0, kClassName, kCaption, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, instance, this);
    return hwnd_ != nullptr;
}

// Recording the first answer line in focus_ means the WM_ACTIVATE handling restores that line
// whenever the window is activated again.
void ExerciseWindow::Show(int showCommand) {
    focus_ = answerLines_[0];
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    SetFocus(focus_);
}

LRESULT CALLBACK ExerciseWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ExerciseWindow* self;
    // WM_NCCREATE is where lpCreateParams becomes available; messages that arrive before it find a
    // zero user-data pointer and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        self = static_cast<ExerciseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<ExerciseWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    return self ? self->HandleMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT ExerciseWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateControls();
            Load();
            return 0;
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<LRESULT>(ColourLabel(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
        case WM_ACTIVATE:
            // A plain window forgets which child had the focus; keep it, so
            // that closing a message box returns the focus where it was.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd_, focus)) focus_ = focus;
            } else if (focus_ && !HIWORD(wParam)) {
                SetFocus(focus_);
                return 0;
            }
            break;
        case WM_DESTROY:
            // Clearing the user data first sends any later message for this handle to
            // DefWindowProcW rather than to the object.
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void ExerciseWindow::CreateControls() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    font_ = MakeFont(L"MS Sans Serif", 800, FW_NORMAL);
    instructionFont_ = MakeFont(L"MS Sans Serif", 975, FW_BOLD);
    instructionBrush_.reset(CreateSolidBrush(kInstructionBackground));
    const std::wstring instructions = InstructionLabelText();

    for (const ControlSpec& spec : ControlTable()) {
        const KindTraits traits = TraitsOf(spec.kind);
        // A null spec.text marks the instructions label, which gets the generated instruction text
        // and, below, the bold font.
        HWND control = CreateWindowExW(traits.exStyle, traits.windowClass, spec.text ? spec.text : instructions.c_str(),
                                       WS_CHILD | WS_VISIBLE | traits.style, TwipsToPixels(spec.left),
                                       TwipsToPixels(spec.top), TwipsToPixels(spec.width), TwipsToPixels(spec.height),
                                       hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance, nullptr);
        const bool isInstructions = spec.text == nullptr;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(isInstructions ? instructionFont_.get() : font_.get()),
                     FALSE);
        if (isInstructions) instructions_ = control;
        // AnswerLineOf gives the 1-based answer line for an id, or 0 for any other control.
        if (const int line = AnswerLineOf(spec.id)) {
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // 0: as long as the system allows
            answerLines_[line - 1] = control;
        }
    }
}

// The returned brush paints the label's background, so it has to outlive the call; the
// instructions' brush is held in instructionBrush_ for that reason.
HBRUSH ExerciseWindow::ColourLabel(HWND label, HDC dc) {
    if (label == instructions_) {
        SetTextColor(dc, kInstructionColour);
        SetBkColor(dc, kInstructionBackground);
        return instructionBrush_.get();
    }
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

// Only EN_CHANGE from answer lines and BN_CLICKED from other controls lead to a handler; every
// other notification is ignored.
void ExerciseWindow::Command(int id, int code, HWND control) {
    if (const int line = AnswerLineOf(id)) {
        if (code == EN_CHANGE) AnswerLineChanged(line, control);
        return;
    }
    if (code != BN_CLICKED) return;
    for (const ClickBinding& binding : kClickBindings) {
        if (binding.id == id) (this->*binding.handler)();
    }
}

void ExerciseWindow::Load() { ClearAnswerLines(); }

void ExerciseWindow::ClearAnswerLines() {
    // Each emptying runs that line's check before the next line is touched.
    for (HWND line : answerLines_) SetText(line, u"");
}

// CheckAnswerLine returns a count, and each match opens its own modal box in turn: 2 matches give
// two "bien" boxes, one after the other.
void ExerciseWindow::AnswerLineChanged(int line, HWND box) {
    const std::u16string text = GetText(box);
    for (unsigned matches = CheckAnswerLine(line, text); matches > 0; --matches) InfoBox(hwnd_, u"bien");
}

void ExerciseWindow::ShowSolution1() { InfoBox(hwnd_, SolutionText(1)); }

void ExerciseWindow::ShowSolution2() { InfoBox(hwnd_, SolutionText(2)); }

void ExerciseWindow::EndProgram() { End(); }

// IsDialogMessageW consumes the keyboard navigation messages (Tab among WS_TABSTOP controls); all
// other messages are translated and dispatched as usual.
void DispatchFor(HWND window, MSG& msg) {
    if (IsDialogMessageW(window, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// GetMessageW returns 0 on WM_QUIT, which is posted from WM_DESTROY, and -1 on error; the loop
// stops in both cases and returns wParam as the exit code.
int RunMessageLoop(HWND window) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchFor(window, msg);
    return static_cast<int>(msg.wParam);
}

}  // namespace nolt
