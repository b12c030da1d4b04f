// A gadget: one item of a gadget window (control bar, status bar). Gadgets
// are plain descriptions; the bar that they are inserted into owns them and
// makes their widgets when it is created.
#pragma once

class TGadget {
 public:
  enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

  explicit TGadget(int id = 0) : Id(id) {}
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  int GetId() const { return Id; }

 private:
  int Id;
};
