// Commands bound to their controls now whose work comes with later features: find and replace,
// printing.
#include "MyLintaro/form1.h"

void TForm1::Button8Click() {}
