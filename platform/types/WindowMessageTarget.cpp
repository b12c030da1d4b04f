/*
 * Keeps the target as a plain, non-owning pointer in a dynamic property of the widget, so no
 * separate table is needed.
 */
#include "platform/types/WindowMessageTarget.h"

#include <QVariant>
#include <QWidget>

namespace {
// The widget property that holds the tied target.
constexpr const char* kTargetProperty = "mivraMessageTarget";
}  // namespace

void SetWindowMessageTarget(QWidget* widget, WindowMessageTarget* target) {
  if (!widget) return;
  // Setting an invalid QVariant removes the dynamic property, so a later lookup returns null.
  widget->setProperty(kTargetProperty, target ? QVariant::fromValue(static_cast<void*>(target)) : QVariant());
}

WindowMessageTarget* WindowMessageTargetOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const QVariant v = widget->property(kTargetProperty);
  return v.isValid() ? static_cast<WindowMessageTarget*>(v.value<void*>()) : nullptr;
}
