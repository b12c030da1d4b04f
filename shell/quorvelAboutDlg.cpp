#include "shell/quorvelAboutDlg.h"

#include "platform/classlib/TApplication.h"
#include "platform/classlib/TStatic.h"
#include "platform/system/WinBitmap.h"
#include "platform/system/WinDialog.h"
#include "platform/system/WinGdi.h"
#include "platform/system/wsprintf.h"
#include "shell/ProjectRCVersion.h"

namespace {

// The text limit of the box's text controls, NUL included.
constexpr UINT kTextLimit = 255;
// The template texts that the version and distributor lines start from are
// read into buffers of this size.
constexpr int kTemplateTextSize = 128;
// A composed line; longer ones are cut to fit.
constexpr int kLineSize = 256;

}  // namespace

quorvelAboutDlg::quorvelAboutDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

void quorvelAboutDlg::SetupWindow() {
  auto* version = new TStatic(this, IDC_VERSION, kTextLimit);
  auto* notice = new TStatic(this, IDC_NOTICE, kTextLimit);
  auto* distributor = new TStatic(this, IDC_DISTRIBUTOR, kTextLimit);

  TDialog::SetupWindow();

  // The values point into the reader's block: it lives to the end of
  // set-up, after their texts have been copied into the controls.
  ProjectRCVersion reader(GetModule());
  const char* productName = "";
  const char* productVersion = "";
  const char* copyright = "";
  const char* company = "";
  reader.GetProductName(productName);
  reader.GetProductVersion(productVersion);
  reader.GetCopyright(copyright);
  reader.GetCompanyName(company);

  char templateText[kTemplateTextSize];
  char line[kLineSize];
  GetWindowText(version->HWindow, templateText, kTemplateTextSize);
  wsprintf(line, "%s %s %s", productName, templateText, productVersion);
  version->SetText(line);

  notice->SetText(copyright);

  GetWindowText(distributor->HWindow, templateText, kTemplateTextSize);
  wsprintf(line, "%s %s", templateText, company);
  distributor->SetText(line);

  DrawLogo(GetDlgItem(HWindow, IDC_LOGO));
}

void quorvelAboutDlg::EvPaint() {
  TDialog::EvPaint();
  DrawLogo(GetDlgItem(HWindow, IDC_LOGO));
}

void quorvelAboutDlg::DrawLogo(HWND logo) {
  if (logo == nullptr) return;
  // The control paints itself now, so that it does not paint over the logo
  // later. (The window calls by handle, not this dialog's own.)
  ::InvalidateRect(logo, nullptr, FALSE);
  ::UpdateWindow(logo);

  TModule* module = GetApplication() != nullptr ? static_cast<TModule*>(GetApplication()) : GetModule();
  HBITMAP bitmap = LoadBitmap(module->GetInstance(), BMP_LOGO);
  if (bitmap == nullptr) return;

  HDC dc = GetDC(logo);
  HDC memory = CreateCompatibleDC(dc);
  SelectObject(memory, bitmap);
  SetMapMode(memory, GetMapMode(dc));

  BITMAP record{};
  GetObject(bitmap, sizeof record, &record);
  POINT size{record.bmWidth, record.bmHeight};
  DPtoLP(dc, &size, 1);
  POINT origin{0, 0};
  DPtoLP(dc, &origin, 1);
  BitBlt(dc, origin.x, origin.y, size.x, size.y, memory, 0, 0, SRCCOPY);

  DeleteDC(memory);
  ReleaseDC(logo, dc);
  DeleteObject(bitmap);
}
