// The program's command identifiers and resource numbers. One number names a
// command everywhere: menu item, accelerator, toolbar button, glyph bitmap,
// hint string and response-table key. resources/mivra.rc uses the same
// numbers under the same names (the test Ids.ScriptAndProgramAgree holds them
// together).
#pragma once

constexpr int CM_HELPABOUT = 101;
constexpr int CM_PREVDIFF = 102;
constexpr int CM_NEXTDIFF = 103;
constexpr int CM_LASTDIFF = 105;
constexpr int CM_FIRSTDIFF = 106;
constexpr int CM_HELPCONTENTS = 107;
constexpr int CM_HINTMODE = 202;
constexpr int CM_TOOLBARPOS = 203;
constexpr int CM_TOGGLETOOLBAR = 1000;
constexpr int CM_EXITAPP = 24310;
constexpr int CM_OPENFILES = 24332;
constexpr int CM_CLOSEFILES = 24339;
constexpr int CM_MDICASCADE = 24361;
constexpr int CM_MDITILE = 24362;
constexpr int CM_MDIARRANGE = 24364;
constexpr int CM_MDICLOSEALL = 24365;
constexpr int CM_TOGGLESTATUSBAR = 32000;

// The status bar's window identifier unless it is given another one.
constexpr int IDW_STATUSBAR = 32000;

constexpr int MENU_COMPARE = 121;
constexpr int MENU_FRAME = 122;
constexpr int ACCEL_FRAME = 100;
constexpr int ACCEL_COMPARE = 121;
constexpr int ICO_MAIN = 133;
constexpr int BMP_LOGO = 2001;
constexpr int DLG_ABOUT = 22000;
constexpr int IDC_VERSION = 22001;
constexpr int IDC_NOTICE = 22002;
constexpr int IDC_LOGO = 22004;
constexpr int IDC_DISTRIBUTOR = 22005;

// Strings of the window layer.
constexpr int IDS_UNTITLED = 32550;
constexpr int IDS_UNABLEREAD = 32551;
constexpr int IDS_FILEFILTER = 32554;
constexpr int IDS_MODES = 32530;
