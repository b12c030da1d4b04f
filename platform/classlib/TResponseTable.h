// A response table: command numbers bound to a class's command handlers and
// command enablers. It is a plain list, searched in order; a class keeps one
// as a function-local static and names the table it falls back to in its
// Find override (see TEventHandler):
//
//   const TResponseTable<TMyWindow>& TMyWindow::Table() {
//     using T = TResponseTable<TMyWindow>;
//     static const T table{T::EvCommand(CM_NEXT, &TMyWindow::CmNext),
//                          T::EvCommandEnable(CM_NEXT, &TMyWindow::CeNext)};
//     return table;
//   }
//   bool TMyWindow::Find(TEventInfo& info) { return Table().Find(this, info) || TWindow::Find(info); }
//
// Window messages are not in tables: they map onto the virtual handlers of
// TWindow (EvSize, EvMouseMove, ...).
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TEventHandler.h"

template <class T>
class TResponseTable {
 public:
  using Handler = void (T::*)();
  using Enabler = void (T::*)(TCommandEnabler&);
  struct Entry {
    int Id;
    Handler Command;  // exactly one of Command and Enable is set
    Enabler Enable;
  };

  static Entry EvCommand(int id, Handler handler) { return Entry{id, handler, nullptr}; }
  static Entry EvCommandEnable(int id, Enabler enabler) { return Entry{id, nullptr, enabler}; }

  TResponseTable(std::initializer_list<Entry> entries) : Entries(entries) {}

  bool Find(T* self, TEventInfo& info) const {
    for (const Entry& e : Entries) {
      if (e.Id != info.Id) continue;
      if (info.Enabler) {
        if (e.Enable) {
          (self->*e.Enable)(*info.Enabler);
          return true;
        }
        if (e.Command) info.HandlerFound = true;
      } else if (e.Command) {
        (self->*e.Command)();
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<Entry> Entries;
};
