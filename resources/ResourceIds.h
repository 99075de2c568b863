#pragma once

// Ids of the dialog templates, their controls and the pointer pictures, shared by the windows and
// the templates. A button's picture has the button's own id.

// Main window (template 100)
constexpr unsigned long ID_METERWINDOW = 100;
constexpr unsigned long ID_START = 101;
constexpr unsigned long ID_STOP = 102;
constexpr unsigned long ID_LOG = 103;
constexpr unsigned long ID_EXIT = 104;
constexpr unsigned long ID_VALUEGROUP = 105;
constexpr unsigned long ID_ZONELIST = 109;
constexpr unsigned long ID_DURATIONLABEL = 110;
constexpr unsigned long ID_UNITRESTLABEL = 111;
constexpr unsigned long ID_COSTLABEL = 112;
constexpr unsigned long ID_SECONDSPERUNITLABEL = 113;
constexpr unsigned long ID_DURATIONFIELD = 114;
constexpr unsigned long ID_UNITRESTFIELD = 115;
constexpr unsigned long ID_COSTFIELD = 116;
constexpr unsigned long ID_SECONDSPERUNITFIELD = 117;
constexpr unsigned long ID_SETUP = 120;
constexpr unsigned long ID_INFO = 121;
constexpr unsigned long ID_PRICEPERMINUTELABEL = 125;
constexpr unsigned long ID_PRICEPERMINUTEFIELD = 126;

// Setup dialog (template 200)
constexpr unsigned long ID_SETUPDIALOG = 200;
constexpr unsigned long ID_LOGENABLED = 201;
constexpr unsigned long ID_ALARMMINUTES = 204;
constexpr unsigned long ID_ALARMMESSAGE = 205;
constexpr unsigned long ID_ACOUSTICALARM = 206;
constexpr unsigned long ID_MINUTESLABEL = 207;
constexpr unsigned long ID_ALARMGROUP = 208;
constexpr unsigned long ID_OK = 211;
constexpr unsigned long ID_CANCEL = 212;
constexpr unsigned long ID_TONEPERUNIT = 213;

// Call-log window (no template: the standard frame)
constexpr unsigned long ID_LOGWINDOW = 300;
constexpr unsigned long ID_LOGCONTAINER = 325;

// Product-information dialog (template 400)
constexpr unsigned long ID_INFODIALOG = 400;
constexpr unsigned long ID_PRODUCTTEXT = 401;
constexpr unsigned long ID_PRODUCTICON = 407;

// Pointer pictures
constexpr unsigned long PTR_PROGRAM = 100;  // the frame icon: a winged banknote
