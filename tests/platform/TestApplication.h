// The one application object the platform tests share, made on first use
// with the offscreen platform so that no display is needed.
#pragma once

void EnsureTestApplication();
