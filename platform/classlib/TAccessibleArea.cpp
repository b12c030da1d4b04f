#include "platform/classlib/TAccessibleArea.h"

#include "platform/widgets/AccessibleArea.h"

QWidget* TAccessibleArea::CreateWidget(QWidget* parentWidget) { return new AccessibleArea(parentWidget); }
