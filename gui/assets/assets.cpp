#include "gui/assets/assets.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
void InitAssets() {
  Q_INIT_RESOURCE(assets);
}
