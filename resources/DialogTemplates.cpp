/*
 * Defines the program's three dialog templates. Each one gives its frame item (id, kind, position,
 * size, style, title), the frame's control flags and an array of child items. Positions are in
 * dialog units from the dialog's lower left. The item arrays are constexpr in an anonymous
 * namespace, so other files reach them only through the exported templates.
 */
#include "resources/DialogTemplates.h"

#include "platform/window/PmTypes.h"
#include "resources/ResourceIds.h"

namespace {

using enum WindowKind;

// Positions in dialog units (x, y, width, height) from the lower left of the dialog.
constexpr DialogItem meterWindowItems[] = {
    {ID_START, pushButton, 6, 4, 29, 22, 0x80020400, ""},
    {ID_STOP, pushButton, 38, 4, 29, 22, 0x80020000, ""},
    {ID_LOG, pushButton, 70, 4, 29, 22, 0x80020000, ""},
    {ID_SETUP, pushButton, 102, 4, 29, 22, 0x80020000, ""},
    {ID_INFO, pushButton, 134, 4, 29, 22, 0x80020000, ""},
    {ID_EXIT, pushButton, 166, 4, 29, 22, 0x80020000, ""},
    {ID_DURATIONLABEL, staticText, 10, 66, 48, 8, 0x80010001, "Dauer"},
    {ID_UNITRESTLABEL, staticText, 10, 58, 48, 8, 0x80010001, "Rest. Einh."},
    {ID_COSTLABEL, staticText, 10, 50, 48, 8, 0x80010001, "Kosten"},
    {ID_SECONDSPERUNITLABEL, staticText, 10, 42, 48, 8, 0x80010001, "S/Einheit"},
    {ID_DURATIONFIELD, staticText, 61, 66, 42, 8, 0x80010001, ""},
    {ID_UNITRESTFIELD, staticText, 61, 58, 42, 8, 0x80010001, ""},
    {ID_COSTFIELD, staticText, 61, 50, 42, 8, 0x80010001, ""},
    {ID_SECONDSPERUNITFIELD, staticText, 61, 42, 42, 8, 0x80010001, ""},
    {ID_PRICEPERMINUTELABEL, staticText, 10, 34, 48, 8, 0x80010001, "DM/m"},
    {ID_PRICEPERMINUTEFIELD, staticText, 61, 34, 42, 8, 0x80010001, ""},
    {ID_ZONELIST, listBox, 109, 30, 87, 48, 0x80020000, ""},
    {ID_VALUEGROUP, groupBox, 2, 32, 103, 48, 0x80010002, ""},
};

// The Setup dialog has three check boxes for alarms, a spin button for the alarm minutes with its
// label, a log check box inside the same group box, and Ok and Cancel buttons.
constexpr DialogItem setupDialogItems[] = {
    {ID_ACOUSTICALARM, checkBox, 9, 93, 96, 10, 0x80020002, "Alarm Akkustisch"},
    {ID_ALARMMINUTES, spinButton, 110, 90, 32, 12, 0x80030011, ""},
    {ID_ALARMMESSAGE, checkBox, 9, 83, 96, 10, 0x80020002, "Alarm Meldung"},
    {ID_TONEPERUNIT, checkBox, 9, 73, 96, 10, 0x80020002, "Ton je Einheit"},
    {ID_MINUTESLABEL, staticText, 148, 92, 20, 8, 0x80010001, "Min"},
    {ID_ALARMGROUP, groupBox, 3, 70, 170, 42, 0x80010002, ""},
    {ID_LOGENABLED, checkBox, 111, 73, 56, 10, 0x80020002, "Logfile"},
    {ID_OK, pushButton, 6, 5, 40, 14, 0x80020400, "~Ok"},
    {ID_CANCEL, pushButton, 49, 5, 53, 14, 0x80020000, "Abbruch"},
};

// The icon item's last field is ID_PRODUCTICON, which is also the id under which its picture is
// bound in the pointer table.
constexpr DialogItem infoDialogItems[] = {
    {ID_PRODUCTTEXT, staticText, 63, 100, 95, 8, 0x80010401, ""},
    {ID_OK, pushButton, 37, 11, 40, 14, 0x80020400, "~Ok"},
    {ID_PRODUCTICON, staticIcon, 19, 81, 20, 16, 0x80010003, "", ID_PRODUCTICON},
};

}  // namespace

// The main window has a title bar, system menu and minimise button, and no maximise button or
// sizing border. Its six push buttons have no text; they show the pictures bound under their own
// ids.
const DialogTemplate meterWindowTemplate{
    {ID_METERWINDOW, frame, 28, 71, 200, 82, 0x94000480, ""},
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON,
    meterWindowItems,
};

// A title bar and system menu only; the title is set here.
const DialogTemplate setupDialogTemplate{
    {ID_SETUPDIALOG, frame, 12, 14, 177, 114, 0x94000080, "Setup"},
    FCF_TITLEBAR | FCF_SYSMENU,
    setupDialogItems,
};

// The same frame controls as Setup, with the product-information title.
const DialogTemplate infoDialogTemplate{
    {ID_INFODIALOG, frame, 20, 31, 169, 116, 0x94000080, "Produkt Information"},
    FCF_TITLEBAR | FCF_SYSMENU,
    infoDialogItems,
};
