#pragma once
// The program's compiled-in resources: the pictures (":/app", ":/icons", ":/banner.png") and the
// translations (":/i18n").

namespace lintaro {

// Registers the resources. They are compiled into a static library, where nothing else refers to
// them: calling this keeps the linker from dropping them. Call it before reading a resource;
// calling it again is harmless.
void RegisterResources();

} // namespace lintaro
