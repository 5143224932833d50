#pragma once

#include "content/icon_canvas.h"
#include "content/menu_sprites.h"

namespace content {

// Paints one icon into its cell of the icon picture.
void drawIcon(Icon icon, IconCanvas& canvas);

}  // namespace content
