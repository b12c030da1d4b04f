// The widths of a file dialog's detail columns.
//
// Qt sizes the Size, Type and Date Modified columns for short samples of
// its own ("128.88 GB", "mp3Folder", "10/29/81 02:02PM"), which its longer
// texts of today ("64.00 KiB", "plain text document", "2 Jan 2027
// 16:04:13") do not fit, so they show cut short. FitDialogColumns makes
// each column as wide as its header and its widest text: Size and Date
// Modified as wide as any size and any date can be written (the system
// locale's sizes and short dates, the texts Qt's file model shows), Type as
// wide as the widest type of the folder listed, again as each folder loads.
// The Name column keeps the width Qt gives it. Every row has the first
// row's height (one line of text beside a small icon), so that listing a
// large folder does not lay out each of its cells to find its height.
//
// FitDialogWidth, called when the dialog is shown for the first time,
// widens it until the columns fit side by side in the list next to a
// vertical scroll bar; and again when a folder's types widen their column,
// as long as the dialog keeps the width it gave it.
#pragma once

class QFileDialog;

// Before the dialog is shown; dialog must outlive nothing it connects.
void FitDialogColumns(QFileDialog& dialog);
void FitDialogWidth(QFileDialog& dialog);
