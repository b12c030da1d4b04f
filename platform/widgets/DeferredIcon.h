// An icon that is made only when it is first drawn or asked about.
//
// The style's standard icons are made from image files, every size of them
// read and decoded at once; a window that asks for icons it never shows
// (a dialog's buttons before it is painted, or never painted at all) pays for
// all of them. DeferredIcon hands out an icon at once and calls make the
// first time the icon is painted, asked for a pixmap, a size, its sizes, its
// name or whether it is null; from then on it is the made icon in every
// respect. Copies made before that share nothing: each makes its own.
#pragma once

#include <functional>

#include <QIcon>

// make: returns the real icon; it is called at most once per copy of the
// returned icon, on the thread that uses the icon, and must stay callable
// until then (capture nothing that may go away first, or check it).
// notNull: the caller knows that make never returns a null icon; the icon
// then says it is not null without making it.
QIcon DeferredIcon(std::function<QIcon()> make, bool notNull = false);
