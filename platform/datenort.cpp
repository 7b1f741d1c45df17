#include "platform/datenort.h"

#include <QStandardPaths>

namespace zw {

QString datenOrdner() {
  // Not the calling program's own AppDataLocation: the worksheet command
  // reads what the game wrote.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zahlenwabe");
}

}  // namespace zw
