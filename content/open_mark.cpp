/*
 * Copies a panel's own active flag to a mark before drawing.
 */
#include "content/open_mark.h"

void OpenMark::onBeforeDraw() {
  if (!panel || !mark) return;
  const bool open = panel->activeSelf();
  if (mark->activeSelf() != open) mark->setActive(open);
}
