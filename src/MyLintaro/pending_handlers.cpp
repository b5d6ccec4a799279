// Commands bound to their controls now whose work comes with later features: the ruler and
// "Apply new LB", printing.
#include "MyLintaro/form1.h"

void TForm1::newlineClick() {}
void TForm1::Button2Click() {}
