#pragma once

#include <cstdint>

// Handles, message ids, styles and the few system calls of the window system the program uses.

using ULONG = std::uint32_t;
using APIRET = ULONG;
using HAB = ULONG;   // anchor block of a thread
using HWND = ULONG;  // window handle; 0 is no window
using MPARAM = ULONG;

constexpr HWND HWND_DESKTOP = 1;

// Messages
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_SYSCOMMAND = 0x0021;
constexpr ULONG WM_TIMER = 0x0024;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_CONTROL = 0x0030;

// System commands
constexpr ULONG SC_CLOSE = 0x8004;

// Command ids every dialog knows
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;

// List box notifications (high 16 bits of the first parameter of WM_CONTROL)
constexpr ULONG LN_SELECT = 1;
constexpr ULONG LN_ENTER = 5;
// Button notification
constexpr ULONG BN_CLICKED = 1;

// Command sources (low 16 bits of the second parameter of WM_COMMAND)
constexpr ULONG CMDSRC_PUSHBUTTON = 1;
constexpr ULONG CMDSRC_OTHER = 0;

// Message box styles
constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_INFORMATION = 0x0030;
constexpr ULONG MB_ERROR = 0x0040;
constexpr ULONG MB_MOVEABLE = 0x4000;
constexpr ULONG MBID_OK = 1;

// Window styles used by the templates
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_GROUP = 0x00010000;
constexpr ULONG WS_TABSTOP = 0x00020000;
constexpr ULONG BS_DEFAULT = 0x0400;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0002;
constexpr ULONG SS_ICON = 0x0003;
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG SPBS_MASTER = 0x0010;
constexpr ULONG SPBS_NUMERICONLY = 0x0001;
// Frame style: the template's position counts from the mouse pointer, not from the parent
constexpr ULONG FS_MOUSEALIGN = 0x00000400;

// Frame creation flags
constexpr ULONG FCF_TITLEBAR = 0x0001;
constexpr ULONG FCF_SYSMENU = 0x0002;
constexpr ULONG FCF_MENU = 0x0004;
constexpr ULONG FCF_SIZEBORDER = 0x0008;
constexpr ULONG FCF_MINBUTTON = 0x0010;
constexpr ULONG FCF_MAXBUTTON = 0x0020;
constexpr ULONG FCF_MINMAX = FCF_MINBUTTON | FCF_MAXBUTTON;
constexpr ULONG FCF_STANDARD_FRAME = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER;

// Window timers: from the start on, the window receives WM_TIMER (first parameter the timer id)
// every `milliseconds`. Both return true on success.
bool WinStartTimer(HAB anchorBlock, HWND window, ULONG timerId, ULONG milliseconds);
bool WinStopTimer(HAB anchorBlock, HWND window, ULONG timerId);

// System pointers that a static icon can show (message boxes)
constexpr ULONG SPTR_ICONINFORMATION = 0xFFFF0001;
constexpr ULONG SPTR_ICONERROR = 0xFFFF0002;
