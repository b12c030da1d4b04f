// Objects that commands can reach: windows and the application.
//
// A command (menu item, accelerator or toolbar button, all carrying the same
// number) travels from the focused window up through its parents to the
// frame, then to the application. At each object, Find consults the object's
// response table, and the tables that one falls back to; the first table that
// answers ends the journey. Enable queries travel the same route (see
// TFrameWindow::EnableCommand).
#pragma once

class TCommandEnabler;

struct TEventInfo {
  explicit TEventInfo(int id, TCommandEnabler* enabler = nullptr) : Id(id), Enabler(enabler) {}

  int Id;
  // Null: run the command's handler. Non-null: ask the command's enabler.
  TCommandEnabler* Enabler;
  // Set by an enable query that found no enabler but did find a handler for
  // Id in some table it passed.
  bool HandlerFound = false;
};

class TEventHandler {
 public:
  virtual ~TEventHandler() = default;

  // The response-table lookup. For a command: calls the handler of info.Id
  // and returns true, or returns false when no table has one. For an enable
  // query: calls the enabler of info.Id and returns true, or returns false
  // (setting info.HandlerFound if a handler exists). A class with a table
  // overrides this as   return Table().Find(this, info) || Base::Find(info);
  virtual bool Find(TEventInfo& info) {
    (void)info;
    return false;
  }
};
