/*
 * Implements bitmap loading, window and memory device contexts, and copying between them, on top
 * of the handle table and Qt images. A bitmap is loaded into the table, selected into a memory
 * context, and copied by BitBlt into another context. Drawing through a GetDC context collects in
 * a private image and reaches the window's retained drawing only when that context is destroyed.
 * The GDI functions consult the failure switch before doing anything else, and report failure
 * through their return value.
 */
#include "platform/system/WinBitmap.h"

#include <QPainter>
#include <QPointer>
#include <cstring>
#include <memory>

#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/resources/Resources.h"
#include "platform/widgets/RetainedDrawing.h"

namespace {

// A context from GetDC. It draws into an image of its own, laid over the
// window's retained drawing when the context is released, so that nothing
// is left painting on an image whose window has meanwhile gone.
class TRetainedDC : public TDeviceContext {
 public:
  // The base gets a null painter because image_ does not exist yet when the base is built; Painter
  // is set once painter_ is ready.
  TRetainedDC(QWidget* widget, HWND wnd)
      : TDeviceContext(widget, nullptr, WindowContext, wnd),
        drawing_(RetainedDrawing::Of(widget, true)),
        image_(widget->size(), QImage::Format_ARGB32_Premultiplied) {
    // Pixels that are never drawn stay transparent, so laying the image over the retained drawing
    // leaves what was there before.
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    Painter = painter_.get();
  }
  ~TRetainedDC() override {
    // Painting must finish before the image is read. If the retained drawing has gone meanwhile,
    // the collected picture is dropped.
    painter_->end();
    if (!drawing_) return;
    QPainter onto(&drawing_->Image());
    onto.drawImage(0, 0, image_);
    onto.end();
    drawing_->Changed();
  }

 private:
  QPointer<RetainedDrawing> drawing_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

// A context from CreateCompatibleDC: a place to select a bitmap into.
class TMemoryDC : public TDeviceContext {
 public:
  TMemoryDC() : TDeviceContext(nullptr, nullptr, Memory) {}
  // Held as a handle, not owned: deleting the context leaves the bitmap alive, and a bitmap
  // deleted while selected is simply not found at the next BitBlt.
  HBITMAP Bitmap = nullptr;
};

TDeviceContext* ContextOf(HDC dc, const char* call) { return TDeviceContext::FromHandle(dc, call); }
// The kind check makes the downcast valid, which relies on TMemoryDC being the class built with
// kind Memory.
TMemoryDC* MemoryContextOf(HDC dc, const char* call) {
  TDeviceContext* context = ContextOf(dc, call);
  return context != nullptr && context->Kind == TDeviceContext::Memory ? static_cast<TMemoryDC*>(context) : nullptr;
}

TGdiObject* BitmapOf(HGDIOBJ handle) {
  TGdiObject* object = FindGdiObject(handle);
  return object != nullptr && object->kind == TGdiObject::Bitmap ? object : nullptr;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE, int id) {
  if (GdiCallFails()) return nullptr;
  std::string path = FindBitmapResPath(id);
  if (path.empty()) return nullptr;
  TGdiObject bitmap;
  bitmap.kind = TGdiObject::Bitmap;
  bitmap.image = QImage(QString::fromStdString(path));
  if (bitmap.image.isNull()) return nullptr;
  return AddGdiObject(bitmap);
}

HDC GetDC(HWND wnd) {
  if (GdiCallFails()) return nullptr;
  QWidget* widget = WidgetOf(wnd, "GetDC");
  if (widget == nullptr) return nullptr;
  // The context is kept only through its handle, so the caller must release it or its drawing
  // never shows.
  return (new TRetainedDC(widget, wnd))->Handle();
}

HDC CreateCompatibleDC(HDC) {
  if (GdiCallFails()) return nullptr;
  return (new TMemoryDC)->Handle();
}

BOOL DeleteDC(HDC dc) {
  if (GdiCallFails()) return FALSE;
  TDeviceContext* context = ContextOf(dc, "DeleteDC");
  if (context == nullptr) return FALSE;
  // The lookup also finds window contexts and paint contexts, and the latter live on the stack, so
  // the kind must be checked before delete.
  if (context->Kind != TDeviceContext::Memory) {
    WarnBadHandle("device context", dc, "DeleteDC");
    return FALSE;
  }
  delete context;
  return TRUE;
}

// A fresh memory context holds no bitmap, so its first successful selection returns null as well.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (GdiCallFails()) return nullptr;
  TMemoryDC* memory = MemoryContextOf(dc, "SelectObject");
  if (memory == nullptr || BitmapOf(object) == nullptr) return nullptr;
  HGDIOBJ previous = memory->Bitmap;
  memory->Bitmap = object;
  return previous;
}

int SetMapMode(HDC dc, int mode) {
  if (GdiCallFails() || ContextOf(dc, "SetMapMode") == nullptr || mode != MM_TEXT) return 0;
  return MM_TEXT;
}

int GetMapMode(HDC dc) {
  if (GdiCallFails() || ContextOf(dc, "GetMapMode") == nullptr) return 0;
  return MM_TEXT;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  if (GdiCallFails() || ContextOf(dc, "DPtoLP") == nullptr || (points == nullptr && count > 0)) return FALSE;
  // In the text mode a logical unit is a device pixel, with the origins at
  // the top-left corner: the points stay as they are.
  return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  if (GdiCallFails()) return 0;
  TGdiObject* bitmap = BitmapOf(object);
  if (bitmap == nullptr || buffer == nullptr || size < int(sizeof(BITMAP))) return 0;
  BITMAP record{};
  record.bmType = 0;
  record.bmWidth = bitmap->image.width();
  record.bmHeight = bitmap->image.height();
  record.bmBitsPixel = WORD(bitmap->image.depth());
  // Rows are rounded up to whole 16-bit words: 3 pixels of 24 bits are 72 bits, (72 + 15) / 16
  // gives 5 words, hence 10 bytes.
  record.bmWidthBytes = LONG((record.bmWidth * record.bmBitsPixel + 15) / 16 * 2);
  record.bmPlanes = 1;
  record.bmBits = nullptr;
  std::memcpy(buffer, &record, sizeof record);
  return int(sizeof record);
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop) {
  if (GdiCallFails() || rop != SRCCOPY) return FALSE;
  TMemoryDC* source = MemoryContextOf(src, "BitBlt");
  TGdiObject* bitmap = source != nullptr ? BitmapOf(source->Bitmap) : nullptr;
  TDeviceContext* target = ContextOf(dst, "BitBlt");
  if (bitmap == nullptr || target == nullptr || w < 0 || h < 0) return FALSE;
  // The piece is a separate copy, so copying within one bitmap never reads pixels already
  // overwritten.
  QImage piece = bitmap->image.copy(xSrc, ySrc, w, h);
  if (target->Kind == TDeviceContext::Memory) {
    auto* memory = static_cast<TMemoryDC*>(target);
    TGdiObject* into = BitmapOf(memory->Bitmap);
    if (into == nullptr) return FALSE;
    // Qt paints only into images of direct colour.
    if (into->image.depth() < 32) into->image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&into->image);
    // Source mode replaces the target pixels, alpha included, where the default mode would blend
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, piece);
    return TRUE;
  }
  if (target->Painter == nullptr) return FALSE;  // a context that only measures
  // This painter belongs to the context and serves later drawing too, so the changed composition
  // mode must not outlast the call.
  target->Painter->save();
  target->Painter->setCompositionMode(QPainter::CompositionMode_Source);
  target->Painter->drawImage(x, y, piece);
  target->Painter->restore();
  return TRUE;
}
