#include "platform/widgets/DialogColumns.h"

#include <algorithm>
#include <initializer_list>

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The dialog's property that holds the width FitDialogWidth gave it.
constexpr const char* kFittedWidth = "mivraFittedWidth";

QTreeView* DetailView(const QFileDialog& dialog) { return dialog.findChild<QTreeView*>(QStringLiteral("treeView")); }

// The width a cell needs to show text whole: what the view's item delegate
// asks the style for.
int CellWidth(const QTreeView& view, const QString& text) {
  QStyleOptionViewItem option;
  option.initFrom(view.viewport());
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = text;
  return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// Widens the column to hold its header and every text of texts.
void Fit(QTreeView& view, int column, std::initializer_list<QString> texts) {
  QHeaderView* header = view.header();
  int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
  for (const QString& text : texts) width = std::max(width, CellWidth(view, text));
  header->resizeSection(column, width);
}

// Every size the model can write is at most 4 digits, a point, 2 digits and
// a unit up to PiB (a file's size is below 8 EiB), or a number of bytes
// below 1024.
int SizeWidth(const QTreeView& view) {
  const QLocale locale = QLocale::system();
  int width = 0;
  qint64 unit = 1;
  for (int power = 0; power <= 5; ++power, unit *= 1024) {
    for (qint64 bytes : {unit * 1000 - 1, unit * 1024 - 1})
      width = std::max(width, CellWidth(view, locale.formattedDataSize(bytes)));
  }
  return width;
}

// A date of each month, late in the day, with two-digit days and hours.
int DateWidth(const QTreeView& view) {
  const QLocale locale = QLocale::system();
  int width = 0;
  for (int month = 1; month <= 12; ++month) {
    const QDateTime when(QDate(2028, month, 28), QTime(20, 58, 58));
    width = std::max(width, CellWidth(view, locale.toString(when, QLocale::ShortFormat)));
  }
  return width;
}

void FitTypes(QTreeView& view, const QFileSystemModel& model, const QString& folder) {
  const QModelIndex parent = model.index(folder);
  int width = view.header()->sectionSize(kTypeColumn);
  // A folder has many entries and few types: each is measured once.
  QSet<QString> measured;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QString type = model.index(row, kTypeColumn, parent).data().toString();
    if (!measured.contains(type)) {
      measured.insert(type);
      width = std::max(width, CellWidth(view, type));
    }
  }
  view.header()->resizeSection(kTypeColumn, width);
}

}  // namespace

void FitDialogColumns(QFileDialog& dialog) {
  QTreeView* view = DetailView(dialog);
  if (!view) return;
  // Every row is one line of text beside a small icon: the view takes the
  // first row's height for all, instead of laying out every cell of every
  // row of the folder to find each one's.
  view->setUniformRowHeights(true);
  Fit(*view, kTypeColumn, {});
  view->header()->resizeSection(kSizeColumn, std::max(SizeWidth(*view), view->header()->sectionSizeHint(kSizeColumn)));
  view->header()->resizeSection(kDateColumn, std::max(DateWidth(*view), view->header()->sectionSizeHint(kDateColumn)));
  auto* model = qobject_cast<QFileSystemModel*>(view->model());
  if (!model) return;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [&dialog, view, model](const QString& folder) {
    FitTypes(*view, *model, folder);
    // The first folder comes in just after the dialog is up: the dialog
    // still grows for it, unless the user has sized it meanwhile.
    if (dialog.isVisible() && dialog.property(kFittedWidth).toInt() == dialog.width()) FitDialogWidth(dialog);
  });
}

void FitDialogWidth(QFileDialog& dialog) {
  QTreeView* view = DetailView(dialog);
  if (!view) return;
  const QHeaderView* header = view->header();
  // The date column is the last one, which stretches over what is left:
  // its own width counts, not what it has been stretched to.
  int wanted = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  for (int column = 0; column < kDateColumn; ++column)
    if (!header->isSectionHidden(column)) wanted += header->sectionSize(column);
  wanted += std::max(DateWidth(*view), header->sectionSizeHint(kDateColumn));
  const int shortBy = wanted - view->viewport()->width();
  if (shortBy > 0) dialog.resize(dialog.width() + shortBy, dialog.height());
  dialog.setProperty(kFittedWidth, dialog.width());
}
