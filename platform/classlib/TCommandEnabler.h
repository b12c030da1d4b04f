// The question "may command Id run now, and is it checked?", carried along the
// command route to the first enabler that answers it (see TEventHandler).
//
// An enabler that answers calls Enable and/or SetCheck. A state it does not
// set keeps its default: enabled, and the check mark left as the item or
// button has it. When no enabler on the route answers, the route decides:
// enabled exactly when some object on the route handles the command.
#pragma once

class TCommandEnabler {
 public:
  enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };
  // Check value meaning "the enabler said nothing about the check mark".
  static constexpr int NoCheck = -1;

  explicit TCommandEnabler(int id) : Id(id) {}

  int GetId() const { return Id; }
  void Enable(bool enable = true) { Enabled = enable; }
  void SetCheck(int state) { Check = state; }

  bool GetEnabled() const { return Enabled; }
  int GetCheck() const { return Check; }  // NoCheck, Unchecked, Checked or Indeterminate

  // For the route: the answer when no enabler spoke.
  void SetRouteDefault(bool enabled) { Enabled = enabled; }

 private:
  int Id;
  bool Enabled = true;
  int Check = NoCheck;
};
