// The one application object the Qt-using tests need, made on first use on
// the offscreen platform.
#pragma once

void EnsureGuiApp();
