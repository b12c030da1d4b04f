// Mivra's entry point. The command line is not used: Mivra takes no
// arguments, and the window system is given none either.
#include "platform/classlib/TModule.h"
#include "shell/TMDIFileApp.h"

int main(int, char**) {
  TMDIFileApp app(GlobalModule().GetName());
  return app.Run();
}
