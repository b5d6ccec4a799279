#include "platform/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's registration function where it stands, so it is used
// outside the program's namespace.
static void RegisterCompiledResources() {
    Q_INIT_RESOURCE(lintaro);
    Q_INIT_RESOURCE(lintaro_ui_translations);
}

namespace lintaro {

void RegisterResources() {
    RegisterCompiledResources();
}

} // namespace lintaro
